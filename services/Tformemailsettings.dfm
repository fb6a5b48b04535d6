object FormEmailSettings: TFormEmailSettings
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Email Settings'
  ClientHeight = 320
  ClientWidth = 279
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object RzRadioGroupEmailSendingMethod: TRzRadioGroup
    Left = 30
    Top = 7
    Width = 217
    Height = 41
    Caption = 'Sending Email Through :'
    Columns = 2
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ItemIndex = 0
    Items.Strings = (
      'Outlook Application'
      'SMTP Server')
    ParentFont = False
    TabOrder = 0
  end
  object GroupBoxSmtp: TGroupBox
    Left = 2
    Top = 51
    Width = 273
    Height = 234
    Caption = 'SMTP Settings :'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 1
    object Label1: TLabel
      Left = 14
      Top = 26
      Width = 82
      Height = 13
      Caption = 'Server Name :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label2: TLabel
      Left = 34
      Top = 207
      Width = 63
      Height = 13
      Caption = 'Password :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 21
      Top = 179
      Width = 76
      Height = 13
      Caption = 'Login Name :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label4: TLabel
      Left = 23
      Top = 55
      Width = 73
      Height = 13
      Caption = 'Server Port :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label5: TLabel
      Left = 26
      Top = 84
      Width = 71
      Height = 13
      Caption = 'Your Name :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 28
      Top = 114
      Width = 69
      Height = 13
      Caption = 'Your Email :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object EditSmtpServerName: TEdit
      Left = 101
      Top = 22
      Width = 156
      Height = 21
      TabOrder = 0
    end
    object RzNumericEditSmtpPort: TRzNumericEdit
      Left = 103
      Top = 51
      Width = 40
      Height = 21
      TabOrder = 1
      IntegersOnly = True
      Value = 25
    end
    object EditSenderName: TEdit
      Left = 101
      Top = 80
      Width = 156
      Height = 21
      TabOrder = 2
    end
    object EditSenderEmail: TEdit
      Left = 101
      Top = 110
      Width = 156
      Height = 21
      TabOrder = 3
    end
    object CheckBoxSmtpNeedsAuthentification: TCheckBox
      Left = 16
      Top = 145
      Width = 225
      Height = 17
      Caption = 'Server Needs User Authentification'
      TabOrder = 4
      OnClick = CheckBoxSmtpNeedsAuthentificationClick
    end
    object EditSmtpUserName: TEdit
      Left = 101
      Top = 175
      Width = 148
      Height = 21
      TabOrder = 5
    end
    object EditSmtpPassword: TEdit
      Left = 101
      Top = 203
      Width = 148
      Height = 21
      TabOrder = 6
      PasswordChar = '*'
    end
  end
  object ButtonOk: TButton
    Left = 121
    Top = 291
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 2
    OnClick = ButtonOkClick
  end
  object ButtonCancel: TButton
    Left = 199
    Top = 291
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 3
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TControl Name : ButtonCancel'
      ' English-Section'
      ' - Caption: Cancel'
      ' - Hint: '
      ' - Position & Size: 291,199,75,25'
      ' French-Section'
      ' - Caption: Annuler'
      ' - Hint: '
      ' - Position & Size: 289,199,75,25'
      'TControl Name : ButtonOk'
      ' English-Section'
      ' - Caption: OK'
      ' - Hint: '
      ' - Position & Size: 291,121,75,25'
      ' French-Section'
      ' - Caption: OK'
      ' - Hint: '
      ' - Position & Size: 289,121,75,25'
      'TControl Name : CheckBoxSmtpNeedsAuthentification'
      ' English-Section'
      ' - Caption: Server Needs User Authentification'
      ' - Hint: '
      ' - Position & Size: 145,16,225,17'
      ' French-Section'
      ' - Caption: Serveur requiert identification'
      ' - Hint: '
      ' - Position & Size: 145,32,225,17'
      'TControlWithoutCaption Name : EditSenderEmail'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 110,101,156,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 110,101,156,21'
      'TControlWithoutCaption Name : EditSenderName'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 80,101,156,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 80,101,156,21'
      'TControlWithoutCaption Name : EditSmtpPassword'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 203,101,148,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 203,101,156,21'
      'TControlWithoutCaption Name : EditSmtpServerName'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 22,101,156,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 22,101,156,21'
      'TControlWithoutCaption Name : EditSmtpUserName'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 175,101,148,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 175,101,156,21'
      'TForm Name : FormEmailSettings'
      ' English-Section'
      ' - Caption: Email Settings'
      ' - Hint: '
      ' - Position & Size: ,,287,354'
      ' French-Section'
      ' - Caption: Param'#232'tres courriel'
      ' - Hint: '
      ' - Position & Size: ,,285,352'
      'TControl Name : GroupBoxSmtp'
      ' English-Section'
      ' - Caption: SMTP Settings :'
      ' - Hint: '
      ' - Position & Size: 51,2,273,234'
      ' French-Section'
      ' - Caption: Param'#232'tres SMTP :'
      ' - Hint: '
      ' - Position & Size: 51,2,273,234'
      'TLabel Name : Label1'
      ' English-Section'
      ' - Caption: Server Name :'
      ' - Hint: '
      ' - Position & Size: 26,14,82,13'
      ' French-Section'
      ' - Caption: Serveur :'
      ' - Hint: '
      ' - Position & Size: 26,42,53,13'
      'TLabel Name : Label2'
      ' English-Section'
      ' - Caption: Password :'
      ' - Hint: '
      ' - Position & Size: 207,34,63,13'
      ' French-Section'
      ' - Caption: Mot de passe :'
      ' - Hint: '
      ' - Position & Size: 207,10,85,13'
      'TLabel Name : Label3'
      ' English-Section'
      ' - Caption: Login Name :'
      ' - Hint: '
      ' - Position & Size: 179,21,76,13'
      ' French-Section'
      ' - Caption: Nom usager :'
      ' - Hint: '
      ' - Position & Size: 179,19,76,13'
      'TLabel Name : Label4'
      ' English-Section'
      ' - Caption: Server Port :'
      ' - Hint: '
      ' - Position & Size: 55,23,73,13'
      ' French-Section'
      ' - Caption: Port serveur :'
      ' - Hint: '
      ' - Position & Size: 55,17,78,13'
      'TLabel Name : Label5'
      ' English-Section'
      ' - Caption: Your Name :'
      ' - Hint: '
      ' - Position & Size: 84,26,71,13'
      ' French-Section'
      ' - Caption: Votre nom :'
      ' - Hint: '
      ' - Position & Size: 84,29,66,13'
      'TLabel Name : Label6'
      ' English-Section'
      ' - Caption: Your Email :'
      ' - Hint: '
      ' - Position & Size: 114,28,69,13'
      ' French-Section'
      ' - Caption: Votre courriel :'
      ' - Hint: '
      ' - Position & Size: 114,10,85,13'
      'TControlWithoutCaption Name : RzNumericEditSmtpPort'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 51,103,40,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 51,103,40,21'
      'TRzRadioGroup Name : RzRadioGroupEmailSendingMethod'
      ' English-Section'
      ' - Caption: Sending Email Through :'
      ' - Hint: '
      ' - Position & Size: 7,30,217,41'
      ' French-Section'
      ' - Caption: Envoyer courriel via :'
      ' - Hint: '
      ' - Position & Size: 7,24,228,41'
      'TRzRadioGroupItem Name : RzRadioGroupEmailSendingMethod->Item000'
      ' English-Section'
      ' - Caption: Outlook Application'
      ' French-Section'
      ' - Caption: Programme Outlook'
      'TRzRadioGroupItem Name : RzRadioGroupEmailSendingMethod->Item001'
      ' English-Section'
      ' - Caption: SMTP Server'
      ' French-Section'
      ' - Caption: Serveur SMTP')
    Left = 8
    Top = 288
  end
end
