object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Form1'
  ClientHeight = 565
  ClientWidth = 463
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesigned
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 463
    Height = 41
    Align = alTop
    TabOrder = 0
    object Button1: TButton
      Left = 38
      Top = 10
      Width = 147
      Height = 25
      Caption = 'Check ZOVedeza'
      TabOrder = 0
      OnClick = Button1Click
    end
    object Button2: TButton
      Left = 256
      Top = 10
      Width = 75
      Height = 25
      Caption = 'Email'
      TabOrder = 1
      OnClick = Button2Click
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 41
    Width = 463
    Height = 524
    Align = alClient
    TabOrder = 1
    object Label1: TLabel
      Left = 48
      Top = 16
      Width = 42
      Height = 13
      Caption = 'Filename'
    end
    object Label2: TLabel
      Left = 224
      Top = 16
      Width = 66
      Height = 13
      Caption = 'Total Records'
    end
    object Label3: TLabel
      Left = 48
      Top = 88
      Width = 74
      Height = 13
      Caption = 'Invalid callsigns'
    end
    object Label4: TLabel
      Left = 48
      Top = 112
      Width = 74
      Height = 13
      Caption = 'Invalid Channel'
    end
    object Label5: TLabel
      Left = 37
      Top = 136
      Width = 86
      Height = 13
      Caption = 'Invalid Frequency'
    end
    object edtINVALIDCallsigns: TEdit
      Left = 128
      Top = 85
      Width = 57
      Height = 21
      TabOrder = 0
    end
    object edtINVALIDChannel: TEdit
      Left = 128
      Top = 112
      Width = 57
      Height = 21
      TabOrder = 1
    end
    object edtFILENAME: TEdit
      Left = 48
      Top = 32
      Width = 121
      Height = 21
      TabOrder = 2
    end
    object edtTOTALRecords: TEdit
      Left = 224
      Top = 32
      Width = 121
      Height = 21
      TabOrder = 3
    end
    object Memo1: TMemo
      Left = 24
      Top = 186
      Width = 401
      Height = 191
      ScrollBars = ssVertical
      TabOrder = 4
      WordWrap = False
    end
    object edtFREQ: TEdit
      Left = 127
      Top = 136
      Width = 58
      Height = 21
      TabOrder = 5
    end
    object memoERRORS: TMemo
      Left = 24
      Top = 417
      Width = 401
      Height = 57
      TabOrder = 6
      WordWrap = False
    end
  end
  object IdMessage1: TIdMessage
    AttachmentEncoding = 'UUE'
    BccList = <>
    CCList = <>
    Encoding = meDefault
    FromList = <
      item
      end>
    Recipients = <>
    ReplyTo = <>
    Subject = 'DBase file corruption'
    ConvertPreamble = True
    Left = 392
    Top = 8
  end
  object smtpMAIL: TIdSMTP
    SASLMechanisms = <>
    Left = 360
    Top = 8
  end
end
