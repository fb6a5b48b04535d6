object FormUpdatingLindqarUpdater: TFormUpdatingLindqarUpdater
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'New Version of LindqarUpdater Available'
  ClientHeight = 67
  ClientWidth = 344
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
  object Label1: TLabel
    Left = 7
    Top = 8
    Width = 330
    Height = 16
    Caption = 'Now installing new version of LindqarUpdater ...'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label2: TLabel
    Left = 132
    Top = 40
    Width = 81
    Height = 16
    Caption = 'Please wait....'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TForm Name : FormUpdatingLindqarUpdater'
      ' English-Section'
      ' - Caption: New Version of LindqarUpdater Available'
      ' - Hint: '
      ' - Position & Size: ,,350,94'
      ' French-Section'
      ' - Caption: Nouvelle version de LindqarUpdater disponible'
      ' - Hint: '
      ' - Position & Size: ,,470,94'
      'TLabel Name : Label1'
      ' English-Section'
      ' - Caption: Now installing new version of LindqarUpdater ...'
      ' - Hint: '
      ' - Position & Size: 8,7,330,16'
      ' French-Section'
      ' - Caption: Installation de la nouvelle version de LindqarUpdater en cours ...'
      ' - Hint: '
      ' - Position & Size: 8,7,448,16'
      'TLabel Name : Label2'
      ' English-Section'
      ' - Caption: Please wait....'
      ' - Hint: '
      ' - Position & Size: 40,132,81,16'
      ' French-Section'
      ' - Caption: Veuillez patienter ....'
      ' - Hint: '
      ' - Position & Size: 32,172,117,16')
    Left = 8
    Top = 32
  end
end
