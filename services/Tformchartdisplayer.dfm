object FormChartDisplayer: TFormChartDisplayer
  Left = 0
  Top = 0
  Caption = 'Display Charts'
  ClientHeight = 732
  ClientWidth = 1046
  Color = clBtnFace
  Constraints.MinHeight = 732
  Constraints.MinWidth = 1046
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -14
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poOwnerFormCenter
  WindowState = wsMaximized
  OnClose = FormClose
  OnMouseWheelDown = FormMouseWheelDown
  OnMouseWheelUp = FormMouseWheelUp
  OnResize = FormResize
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 17
  object TabControlCharts: TTabControl
    Left = 0
    Top = 0
    Width = 1046
    Height = 691
    Align = alClient
    TabOrder = 0
    OnChange = TabControlChartsChange
    object Chart: TChart
      Left = 4
      Top = 6
      Width = 1038
      Height = 662
      BackWall.Color = clWhite
      Legend.Alignment = laLeft
      Legend.CheckBoxes = True
      Legend.CheckBoxesStyle = cbsRadio
      Legend.CustomPosition = True
      Legend.Left = 90
      Legend.PositionUnits = muPercent
      Legend.ResizeChart = False
      Legend.Top = 5
      RightWall.Color = clWhite
      Title.Text.Strings = (
        '')
      BottomAxis.AxisValuesFormat = '#,##0.##'
      LeftAxis.AxisValuesFormat = '#,##0.##'
      RightAxis.AxisValuesFormat = '#,##0.##'
      TopAxis.AxisValuesFormat = '#,##0.##'
      TopAxis.Visible = False
      View3D = False
      Zoom.Animated = True
      Zoom.Pen.Style = psDot
      OnUndoZoom = ChartUndoZoom
      Align = alClient
      Cursor = crCross
      TabOrder = 0
      OnMouseMove = ChartMouseMove
      OnResize = ChartResize
    end
    object RzStatusBarChart: TRzStatusBar
      Left = 4
      Top = 668
      Width = 1038
      Height = 19
      Align = alBottom
      TabOrder = 1
      object RzStatusPaneXLabel: TRzStatusPane
        Left = 0
        Top = 0
        Width = 100
        Height = 19
        Align = alLeft
        Caption = ''
      end
      object RzStatusPaneXValue: TRzStatusPane
        Left = 100
        Top = 0
        Width = 150
        Height = 19
        Align = alLeft
        Caption = ''
      end
      object RzStatusPaneYLabel: TRzStatusPane
        Left = 250
        Top = 0
        Width = 100
        Height = 19
        Align = alLeft
        Caption = ''
      end
      object RzStatusPaneYValue: TRzStatusPane
        Left = 350
        Top = 0
        Width = 150
        Height = 19
        Align = alLeft
        Caption = ''
      end
    end
  end
  object PanelButtons: TPanel
    Left = 0
    Top = 691
    Width = 1046
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object RzBitBtnChartOptions: TRzBitBtn
      Left = 8
      Top = 8
      Width = 100
      Height = 25
      Caption = 'Options'
      TabOrder = 0
      Visible = False
      OnClick = RzBitBtnChartOptionsClick
    end
    object RzBitBtnPrint: TRzBitBtn
      Left = 384
      Top = 8
      Width = 100
      Height = 25
      Caption = 'Print'
      TabOrder = 1
      OnClick = RzBitBtnPrintClick
    end
    object RzBitBtnSaveAsPdf: TRzBitBtn
      Left = 492
      Top = 8
      Width = 200
      Height = 25
      Caption = 'Save File as PDF'
      TabOrder = 2
      OnClick = RzBitBtnSaveAsPdfClick
    end
    object RzBitBtnClose: TRzBitBtn
      Left = 938
      Top = 8
      Width = 100
      Height = 25
      Anchors = [akTop, akRight]
      Caption = 'Close'
      ModalResult = 11
      TabOrder = 3
      OnClick = RzBitBtnCloseClick
    end
  end
  object ChartPreviewer: TChartPreviewer
    Chart = Chart
    Options = [cpoChangePrinter, cpoSetupPrinter, cpoResizeChart, cpoMoveChart, cpoChangeDetail, cpoChangePaperOrientation, cpoChangeMargins, cpoProportional, cpoDragChart, cpoAsBitmap]
    Left = 64
    Top = 48
  end
  object RzSaveDialog: TRzSaveDialog
    Filter = 'PDF file|*.pdf'
    Left = 128
    Top = 48
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TForm Name : FormChartDisplayer'
      ' English-Section'
      ' - Caption: Display Charts'
      ' - Hint: '
      ' - Position & Size: ,,1046,732'
      ' French-Section'
      ' - Caption: Afficher graphique'
      ' - Hint: '
      ' - Position & Size: ,,1046,732'
      'TControl Name : RzBitBtnChartOptions'
      ' English-Section'
      ' - Caption: Options'
      ' - Hint: '
      ' - Position & Size: 8,8,100,25'
      ' French-Section'
      ' - Caption: Options'
      ' - Hint: '
      ' - Position & Size: 8,8,100,25'
      'TControl Name : RzBitBtnPrint'
      ' English-Section'
      ' - Caption: Print'
      ' - Hint: '
      ' - Position & Size: 8,384,100,25'
      ' French-Section'
      ' - Caption: Imprimer'
      ' - Hint: '
      ' - Position & Size: 8,384,100,25'
      'TControl Name : RzBitBtnSaveAsPdf'
      ' English-Section'
      ' - Caption: Save File as PDF'
      ' - Hint: '
      ' - Position & Size: 8,492,200,25'
      ' French-Section'
      ' - Caption: Sauvegarder sous le format PDF'
      ' - Hint: '
      ' - Position & Size: 8,492,260,25'
      'TControl Name : RzBitBtnClose'
      ' English-Section'
      ' - Caption: Close'
      ' - Hint: '
      ' - Position & Size: 8,938,100,25'
      ' French-Section'
      ' - Caption: Fermer'
      ' - Hint: '
      ' - Position & Size: 8,938,100,25')
    Left = 192
    Top = 48
  end
end
