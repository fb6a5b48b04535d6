object FormPdfSuccessfullyCreated: TFormPdfSuccessfullyCreated
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'PDF File Successfully Created'
  ClientHeight = 118
  ClientWidth = 268
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 81
    Top = 8
    Width = 105
    Height = 13
    Caption = 'PDF File Created :'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object LabelPdfFileName: TLabel
    Left = 0
    Top = 32
    Width = 267
    Height = 13
    Alignment = taCenter
    AutoSize = False
    Caption = 'LabelPdfFileName'
    ParentShowHint = False
    ShowHint = True
  end
  object ButtonOk: TButton
    Left = 184
    Top = 85
    Width = 75
    Height = 24
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 0
    OnClick = ButtonOkClick
  end
  object CheckBoxDisplayPdf: TCheckBox
    Left = 22
    Top = 56
    Width = 223
    Height = 17
    Caption = 'Display PDF File (Requires Adobe Reader)'
    Checked = True
    State = cbChecked
    TabOrder = 1
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TForm Name : FormPdfSuccessfullyCreated'
      ' English-Section'
      ' - Caption: PDF File Successfully Created'
      ' - Hint: '
      ' - Position & Size: ,,274,145'
      ' French-Section'
      ' - Caption: Fichier PDF cr'#233#233' avec succ'#232's'
      ' - Hint: '
      ' - Position & Size: ,,277,145'
      'TControl Name : ButtonOk'
      ' English-Section'
      ' - Caption: OK'
      ' - Hint: '
      ' - Position & Size: 85,184,75,24'
      ' French-Section'
      ' - Caption: OK'
      ' - Hint: '
      ' - Position & Size: 88,184,75,25'
      'TControl Name : CheckBoxDisplayPdf'
      ' English-Section'
      ' - Caption: Display PDF File (Requires Adobe Reader)'
      ' - Hint: '
      ' - Position & Size: 56,22,223,17'
      ' French-Section'
      ' - Caption: Afficher le fichier PDF (requiert Adobe Reader)'
      ' - Hint: '
      ' - Position & Size: 56,14,241,17'
      'TLabel Name : Label1'
      ' English-Section'
      ' - Caption: PDF File Created :'
      ' - Hint: '
      ' - Position & Size: 8,81,105,13'
      ' French-Section'
      ' - Caption: Fichier PDF cr'#233#233' :'
      ' - Hint: '
      ' - Position & Size: 8,83,104,13'
      'TLabel Name : LabelPdfFileName'
      ' English-Section'
      ' - Caption: LabelPdfFileName'
      ' - Hint: '
      ' - Position & Size: 32,0,267,13'
      ' French-Section'
      ' - Caption: LabelPdfFileName'
      ' - Hint: '
      ' - Position & Size: 32,0,269,13')
    Left = 8
    Top = 80
  end
end
