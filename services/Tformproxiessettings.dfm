object FormProxiesSettings: TFormProxiesSettings
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Current Proxies Settings '
  ClientHeight = 184
  ClientWidth = 414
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
  object RzTabControlProxySelection: TRzTabControl
    Left = 0
    Top = 0
    Width = 414
    Height = 135
    Align = alClient
    TabIndex = 0
    TabOrder = 0
    Tabs = <
      item
        Caption = 'HTTP'
      end
      item
        Caption = 'FTP'
      end
      item
        Caption = 'Secure'
      end
      item
        Caption = 'All'
      end>
    OnChange = RzTabControlProxySelectionChange
    object RzPageControlProxiesView: TRzPageControl
      Left = 1
      Top = 21
      Width = 410
      Height = 111
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Verdana'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
      object TabSheetAll: TRzTabSheet
        Left = 0
        Top = 0
        Width = 390
        Height = 111
        Caption = 'All'
        object LabelAllEnable: TLabel
          Left = 5
          Top = 7
          Width = 48
          Height = 13
          Alignment = taRightJustify
          Caption = 'Enable :'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object StaticTextAllEnable: TStaticText
          Left = 59
          Top = 5
          Width = 74
          Height = 17
          Caption = 'Enabled'
          TabOrder = 0
        end
        object RzStringGridProxies: TRzStringGrid
          Left = 3
          Top = 28
          Width = 384
          Height = 80
          Align = alBottom
          ColCount = 3
          DefaultRowHeight = 18
          FixedCols = 0
          RowCount = 2
          TabOrder = 1
        end
      end
      object TabSheetSpecific: TRzTabSheet
        Left = 0
        Top = 0
        Width = 390
        Height = 111
        Caption = 'Specific'
        object LabelEnabled: TLabel
          Left = 5
          Top = 13
          Width = 48
          Height = 13
          Alignment = taRightJustify
          Caption = 'Enable :'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object LabelServer: TLabel
          Left = 7
          Top = 49
          Width = 46
          Height = 13
          Alignment = taRightJustify
          Caption = 'Server :'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object LabelPort: TLabel
          Left = 21
          Top = 82
          Width = 32
          Height = 13
          Alignment = taRightJustify
          Caption = 'Port :'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object StaticTextEnable: TStaticText
          Left = 59
          Top = 12
          Width = 74
          Height = 17
          Caption = 'Enabled'
          TabOrder = 0
        end
        object StaticTextServer: TStaticText
          Left = 59
          Top = 48
          Width = 242
          Height = 17
          Caption = 'StaticText1'
          TabOrder = 1
        end
        object StaticTextPort: TStaticText
          Left = 59
          Top = 81
          Width = 34
          Height = 17
          Caption = '999'
          TabOrder = 2
        end
      end
    end
  end
  object PanelButtons: TPanel
    Left = 0
    Top = 154
    Width = 414
    Height = 30
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object RzBitBtnOk: TRzBitBtn
      Left = 335
      Top = 2
      Width = 75
      Height = 25
      Anchors = [akRight, akBottom]
      Cancel = True
      Caption = 'OK'
      ModalResult = 1
      TabOrder = 0
    end
  end
  object StatusBarMessage: TStatusBar
    Left = 0
    Top = 135
    Width = 414
    Height = 19
    Panels = <>
    SimplePanel = True
    SimpleText = 'If you have connections problem, please contact your network administrator.'
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TForm Name : FormProxiesSettings'
      ' English-Section'
      ' - Caption: Current Proxies Settings '
      ' - Hint:  '
      ' - Position & Size: ,,420,211'
      ' French-Section'
      ' - Caption: Param'#232'tres de mandataires courant'
      ' - Hint: '
      ' - Position & Size: ,,432,212'
      'TLabel Name : LabelAllEnable'
      ' English-Section'
      ' - Caption: Enable :'
      ' - Hint: '
      ' - Position & Size: 7,5,48,13'
      ' French-Section'
      ' - Caption: Activ'#233' :'
      ' - Hint: '
      ' - Position & Size: 7,5,48,13'
      'TLabel Name : LabelEnabled'
      ' English-Section'
      ' - Caption: Enable :'
      ' - Hint: '
      ' - Position & Size: 13,5,48,13'
      ' French-Section'
      ' - Caption: Activ'#233' :'
      ' - Hint: '
      ' - Position & Size: 13,7,48,13'
      'TLabel Name : LabelPort'
      ' English-Section'
      ' - Caption: Port :'
      ' - Hint:  '
      ' - Position & Size: 82,21,32,13'
      ' French-Section'
      ' - Caption: Port :'
      ' - Hint: '
      ' - Position & Size: 82,23,32,13'
      'TLabel Name : LabelServer'
      ' English-Section'
      ' - Caption: Server :'
      ' - Hint:  '
      ' - Position & Size: 49,7,46,13'
      ' French-Section'
      ' - Caption: Serveur :'
      ' - Hint: '
      ' - Position & Size: 49,2,53,13'
      'TControl Name : PanelButtons'
      ' English-Section'
      ' - Caption: '
      ' - Hint: '
      ' - Position & Size: 154,0,414,30'
      ' French-Section'
      ' - Caption: '
      ' - Hint: '
      ' - Position & Size: 155,0,426,30'
      'TRzButton Name : RzBitBtnOk'
      ' English-Section'
      ' - Caption: OK'
      ' - Hint: '
      ' - Position & Size: 2,335,75,25'
      ' French-Section'
      ' - Caption: OK'
      ' - Hint: '
      ' - Position & Size: 2,349,75,25'
      'TControlWithoutCaption Name : RzPageControlProxiesView'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 21,1,410,111'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 21,1,422,112'
      'TControlWithoutCaption Name : RzStringGridProxies'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 28,3,384,80'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 29,3,396,80'
      'TTabControl Name : RzTabControlProxySelection'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 0,0,414,135'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 0,0,426,136'
      'TTabControlItem Name : RzTabControlProxySelection->Tab000'
      ' English-Section'
      ' - Caption: HTTP'
      ' French-Section'
      ' - Caption: HTTP'
      'TTabControlItem Name : RzTabControlProxySelection->Tab001'
      ' English-Section'
      ' - Caption: FTP'
      ' French-Section'
      ' - Caption: FTP'
      'TTabControlItem Name : RzTabControlProxySelection->Tab002'
      ' English-Section'
      ' - Caption: Secure'
      ' French-Section'
      ' - Caption: S'#233'curis'#233
      'TTabControlItem Name : RzTabControlProxySelection->Tab003'
      ' English-Section'
      ' - Caption: All'
      ' French-Section'
      ' - Caption: Tous'
      'TControl Name : StaticTextAllEnable'
      ' English-Section'
      ' - Caption: Enabled'
      ' - Hint: '
      ' - Position & Size: 5,59,74,17'
      ' French-Section'
      ' - Caption: Activ'#233
      ' - Hint: '
      ' - Position & Size: 5,59,74,17'
      'TControl Name : StaticTextEnable'
      ' English-Section'
      ' - Caption: Enabled'
      ' - Hint: '
      ' - Position & Size: 12,59,74,17'
      ' French-Section'
      ' - Caption: Activ'#233
      ' - Hint: '
      ' - Position & Size: 12,59,74,17'
      'TControl Name : StaticTextPort'
      ' English-Section'
      ' - Caption: 999'
      ' - Hint: '
      ' - Position & Size: 81,59,34,17'
      ' French-Section'
      ' - Caption: 999'
      ' - Hint: '
      ' - Position & Size: 81,59,34,17'
      'TControl Name : StaticTextServer'
      ' English-Section'
      ' - Caption: StaticText1'
      ' - Hint: '
      ' - Position & Size: 48,59,242,17'
      ' French-Section'
      ' - Caption: StaticText1'
      ' - Hint: '
      ' - Position & Size: 48,59,242,17'
      'TStatusBar Name : StatusBarMessage->SimpleText'
      ' English-Section'
      ' - Caption: If you have connections problem, please contact your network administrator.'
      ' - Hint: '
      ' French-Section'
      ' - Caption: Si vous avez des probl'#232'mes de connexions, veuillez contacter votre administrateur r'#233'seau.'
      ' - Hint: '
      'TControl Name : TabSheetAll'
      ' English-Section'
      ' - Caption: All'
      ' - Hint: '
      ' - Position & Size: 0,0,390,111'
      ' French-Section'
      ' - Caption: Tous'
      ' - Hint: '
      ' - Position & Size: 0,0,402,112'
      'TControl Name : TabSheetSpecific'
      ' English-Section'
      ' - Caption: Specific'
      ' - Hint: '
      ' - Position & Size: 0,0,390,111'
      ' French-Section'
      ' - Caption: Sp'#233'cifique'
      ' - Hint: '
      ' - Position & Size: 0,0,402,112')
    Left = 360
    Top = 8
  end
end
