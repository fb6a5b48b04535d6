object FormPrintImage: TFormPrintImage
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMaximize]
  Caption = 'Image Printing Form'
  ClientHeight = 538
  ClientWidth = 784
  Color = clBtnFace
  Constraints.MinHeight = 577
  Constraints.MinWidth = 800
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  WindowState = wsMaximized
  PixelsPerInch = 96
  TextHeight = 13
  object PanelPreview: TPanel
    Left = 0
    Top = 0
    Width = 784
    Height = 499
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 0
    OnResize = PanelPreviewResize
    object ImagePreview: TImage
      Left = 44
      Top = 33
      Width = 711
      Height = 319
      Anchors = [akLeft, akTop, akRight, akBottom]
      Center = True
      Proportional = True
    end
    object LabelTitle: TLabel
      Left = 83
      Top = 9
      Width = 31
      Height = 13
      Caption = 'Title :'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object LabelComments: TLabel
      Left = 50
      Top = 384
      Width = 64
      Height = 13
      Anchors = [akLeft, akBottom]
      Caption = 'Comments:'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object LabelWarning: TLabel
      Left = 120
      Top = 493
      Width = 306
      Height = 13
      Anchors = [akLeft, akBottom]
      Caption = 'Text in Red will be printed on one or more other pages'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clRed
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
      Visible = False
    end
    object RzLabelImageDescription: TRzLabel
      Left = 7
      Top = 357
      Width = 107
      Height = 13
      Anchors = [akLeft, akBottom]
      Caption = 'Image Description:'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Tahoma'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object EditTitle: TEdit
      Left = 120
      Top = 6
      Width = 479
      Height = 21
      MaxLength = 50
      TabOrder = 0
    end
    object RzEditDescription: TRzEdit
      Left = 120
      Top = 354
      Width = 479
      Height = 21
      Constraints.MaxHeight = 21
      Constraints.MaxWidth = 479
      Constraints.MinHeight = 21
      Constraints.MinWidth = 479
      Anchors = [akLeft, akBottom]
      MaxLength = 75
      TabOrder = 1
    end
    object RzRichEditComments: TRzRichEdit
      Left = 120
      Top = 381
      Width = 630
      Height = 111
      Anchors = [akLeft, akBottom]
      Constraints.MaxWidth = 630
      Constraints.MinWidth = 630
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'Arial'
      Font.Style = []
      ParentFont = False
      ScrollBars = ssVertical
      TabOrder = 2
      OnLineColChange = RzRichEditCommentsLineColChange
    end
  end
  object PanelCommands: TPanel
    Left = 0
    Top = 499
    Width = 784
    Height = 39
    Align = alBottom
    BevelOuter = bvNone
    Constraints.MinWidth = 784
    TabOrder = 1
    object RzRadioGroupOrientation: TRzRadioGroup
      Left = 329
      Top = 3
      Width = 145
      Height = 35
      Anchors = [akTop, akRight]
      Caption = 'Print Orientation:'
      Columns = 2
      Items.Strings = (
        'Portrait'
        'Landscape')
      TabOrder = 0
      OnChanging = RzRadioGroupOrientationChanging
    end
    object RzBitBtnSaveasPDF: TRzBitBtn
      Left = 480
      Top = 10
      Width = 133
      Height = 25
      Caption = 'Generate PDF file'
      TabOrder = 1
      OnClick = RzBitBtnSaveasPDFClick
    end
    object RzBitBtnPrint: TRzBitBtn
      Left = 619
      Top = 10
      Width = 75
      Height = 25
      Caption = 'Print'
      TabOrder = 2
      OnClick = RzBitBtnPrintClick
    end
    object RzBitBtnCancel: TRzBitBtn
      Left = 700
      Top = 10
      Width = 75
      Height = 25
      Caption = 'Cancel'
      TabOrder = 3
      OnClick = RzBitBtnCancelClick
    end
  end
  object RvProject: TRvProject
    Engine = RvSystem
    Left = 16
    Top = 8
  end
  object RvSystem: TRvSystem
    AllowPrintFromPreview = True
    AllowSetup = True
    DefaultDest = rdPreview
    PrintStatusFormat = 'Printing page %p'
    RenderObject = RvRenderPDF
    ShowStatus = True
    StatusFormat = 'Generating page %p'
    TitlePreview = 'Report Preview'
    TitlePrinter = 'Rave Report'
    TitleSetup = 'Output Options'
    TitleStatus = 'Report Status'
    Left = 48
    Top = 8
  end
  object RvRenderPDF: TRvRenderPDF
    Left = 80
    Top = 8
  end
  object RvDataSetConnectionReport: TRvDataSetConnection
    DataSet = ClientDataSetReport
    Left = 112
    Top = 8
  end
  object RvDataSetConnectionComments: TRvDataSetConnection
    DataSet = ClientDataSetComments
    Left = 144
    Top = 8
  end
  object ClientDataSetReport: TClientDataSet
    Active = True
    Left = 176
    Top = 8
    object ClientDataSetReportTitle: TStringField
      DisplayWidth = 50
      FieldName = 'Title'
      Size = 300
    end
    object ClientDataSetReportDateCreated: TStringField
      FieldName = 'DateCreated'
    end
    object ClientDataSetReportImage: TGraphicField
      FieldName = 'Image'
    end
    object ClientDataSetReportImageWidth: TFloatField
      FieldName = 'ImageWidth'
    end
    object ClientDataSetReportImageHeight: TFloatField
      FieldName = 'ImageHeight'
    end
    object ClientDataSetReportImageDescription: TStringField
      FieldName = 'ImageDescription'
      Size = 75
    end
  end
  object ClientDataSetComments: TClientDataSet
    Active = True
    Left = 208
    Top = 8
    object ClientDataSetCommentsLine: TStringField
      FieldName = 'Line'
      Size = 200
    end
  end
  object RzSaveDialogPdf: TRzSaveDialog
    DefaultExt = 'pdf'
    Filter = 'PDF File|*.pdf'
    Left = 240
    Top = 8
  end
  object Translator: TTranslator
    Language = lgEnglish
    Components = (
      'TForm Name : FormPrintImage'
      ' English-Section'
      ' - Caption: Image Printing Form'
      ' - Hint: '
      ' - Position & Size: ,,800,577'
      ' French-Section'
      ' - Caption: Impression'
      ' - Hint: '
      ' - Position & Size: ,,800,577'
      'TControlWithoutCaption Name : EditTitle'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 6,120,479,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 8,137,479,21'
      'TControlWithoutCaption Name : ImagePreview'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 33,44,711,319'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 35,44,711,303'
      'TLabel Name : LabelComments'
      ' English-Section'
      ' - Caption: Comments:'
      ' - Hint: '
      ' - Position & Size: 384,50,64,13'
      ' French-Section'
      ' - Caption: Commentaires:'
      ' - Hint: '
      ' - Position & Size: 374,44,86,13'
      'TLabel Name : LabelTitle'
      ' English-Section'
      ' - Caption: Title :'
      ' - Hint: '
      ' - Position & Size: 9,83,31,13'
      ' French-Section'
      ' - Caption: Titre:'
      ' - Hint: '
      ' - Position & Size: 11,100,30,13'
      'TLabel Name : LabelWarning'
      ' English-Section'
      ' - Caption: Text in Red will be printed on one or more other pages'
      ' - Hint: '
      ' - Position & Size: 493,120,306,13'
      ' French-Section'
      ' - Caption: Le text en rouge sera imprim'#233' sur une ou plusieurs autres pages'
      ' - Hint: '
      ' - Position & Size: 486,136,385,15'
      'TControlWithoutCaption Name : PanelCommands'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 509,0,792,39'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 504,0,792,39'
      'TControlWithoutCaption Name : PanelPreview'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 0,0,792,509'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 0,0,792,504'
      'TRzButton Name : RzBitBtnCancel'
      ' English-Section'
      ' - Caption: Cancel'
      ' - Hint: '
      ' - Position & Size: 10,700,75,25'
      ' French-Section'
      ' - Caption: Annuler'
      ' - Hint: '
      ' - Position & Size: 10,700,75,25'
      'TRzButton Name : RzBitBtnPrint'
      ' English-Section'
      ' - Caption: Print'
      ' - Hint: '
      ' - Position & Size: 10,619,75,25'
      ' French-Section'
      ' - Caption: Imprimer'
      ' - Hint: '
      ' - Position & Size: 10,617,78,25'
      'TRzButton Name : RzBitBtnSaveasPDF'
      ' English-Section'
      ' - Caption: Generate PDF file'
      ' - Hint: '
      ' - Position & Size: 10,480,133,25'
      ' French-Section'
      ' - Caption: G'#233'n'#233'rer un fichier PDF'
      ' - Hint: '
      ' - Position & Size: 10,464,148,25'
      'TControlWithoutCaption Name : RzEditDescription'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 354,120,479,21'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 341,136,479,21'
      'TControl Name : RzLabelImageDescription'
      ' English-Section'
      ' - Caption: Image Description:'
      ' - Hint: '
      ' - Position & Size: 357,7,107,13'
      ' French-Section'
      ' - Caption: Description de l'#39'image'
      ' - Hint: '
      ' - Position & Size: 344,5,125,13'
      'TRzRadioGroup Name : RzRadioGroupOrientation'
      ' English-Section'
      ' - Caption: Print Orientation:'
      ' - Hint: '
      ' - Position & Size: 3,329,145,35'
      ' French-Section'
      ' - Caption: Format d'#39'impression'
      ' - Hint: '
      ' - Position & Size: 3,313,145,35'
      'TRzRadioGroupItem Name : RzRadioGroupOrientation->Item000'
      ' English-Section'
      ' - Caption: Portrait'
      ' French-Section'
      ' - Caption: Portrait'
      'TRzRadioGroupItem Name : RzRadioGroupOrientation->Item001'
      ' English-Section'
      ' - Caption: Landscape'
      ' French-Section'
      ' - Caption: Paysage'
      'TControlWithoutCaption Name : RzRichEditComments'
      ' English-Section'
      ' - Hint: '
      ' - Position & Size: 381,120,630,111'
      ' French-Section'
      ' - Hint: '
      ' - Position & Size: 371,136,630,116')
    Left = 272
    Top = 8
  end
end
