object FormHttpConnectionFailed: TFormHttpConnectionFailed
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'HTTP Connection Failed'
  ClientHeight = 187
  ClientWidth = 478
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -14
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 16
  object Label1: TLabel
    Left = 16
    Top = 10
    Width = 430
    Height = 25
    Caption = 'Unable to connect to '
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -20
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label2: TLabel
    Left = 2
    Top = 49
    Width = 455
    Height = 16
    Caption = 'Please, make sure that you are currently connected to the Internet.'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -15
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ButtonProxySettings: TButton
    Left = 154
    Top = 89
    Width = 152
    Height = 30
    Caption = 'View Proxy Settings'
    TabOrder = 0
    OnClick = ButtonProxySettingsClick
  end
  object ButtonRetry: TButton
    Left = 276
    Top = 148
    Width = 92
    Height = 30
    Caption = 'Retry'
    ModalResult = 1
    TabOrder = 1
  end
  object ButtonCancel: TButton
    Left = 374
    Top = 148
    Width = 92
    Height = 30
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TForm Name : FormHttpConnectionFailed'
      ' English-Section'
      ' - Caption: HTTP Connection Failed'
      ' - Hint: '
      ' - Position & Size: ,,484,217'
      ' French-Section'
      ' - Caption: Ne peut '#233'tablir une connexion HTTP'
      ' - Hint: '
      ' - Position & Size: ,,429,179'
      'TLabel Name : Label1'
      ' English-Section'
      ' - Caption: Unable to connect to '
      ' - Hint: '
      ' - Position & Size: 10,16,430,25'
      ' French-Section'
      ' - Caption: Ne peut se connecter '#224' '
      ' - Hint: '
      ' - Position & Size: 8,13,380,20'
      'TLabel Name : Label2'
      ' English-Section'
      ' - Caption: Please, make sure that you are currently connected to the Internet.'
      ' - Hint: '
      ' - Position & Size: 49,2,455,16'
      ' French-Section'
      ' - Caption: Veuillez vous assurer que vous '#234'tes pr'#233'sentement connect'#233' sur Internet'
      ' - Hint: '
      ' - Position & Size: 40,2,411,13'
      'TControl Name : ButtonProxySettings'
      ' English-Section'
      ' - Caption: View Proxy Settings'
      ' - Hint: '
      ' - Position & Size: 89,154,152,30'
      ' French-Section'
      ' - Caption: voir les param'#232'tres du mandataire'
      ' - Hint: '
      ' - Position & Size: 72,120,201,25'
      'TControl Name : ButtonRetry'
      ' English-Section'
      ' - Caption: Retry'
      ' - Hint: '
      ' - Position & Size: 148,276,92,30'
      ' French-Section'
      ' - Caption: R'#233'essayer'
      ' - Hint: '
      ' - Position & Size: 120,264,75,25'
      'TControl Name : ButtonCancel'
      ' English-Section'
      ' - Caption: Cancel'
      ' - Hint: '
      ' - Position & Size: 148,374,92,30'
      ' French-Section'
      ' - Caption: Annuler'
      ' - Hint: '
      ' - Position & Size: 120,344,75,25')
    Left = 8
    Top = 140
  end
end
