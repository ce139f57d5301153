# The views of one piece of equipment: its cell, its details, and the two panels that compare it with the worn piece.

# A piece in its quality frame: a tap opens its replace form. It may be given any square size.
piece EquipCell
  self size=130 | UIEquipInfo_UIEquipItem
  bind UIEquipInfo_UIEquipItem: Btn_Item Img_Equip TxtM_Level Img_Arrow Img_Mask
  Btn_Item fill | Image sprite=CommonFrame/icon_pzk_std_1 | UIButtonSuper
    Img_Equip anchor=0.12,0.13,0.88,0.89 | Icon sprite=EquipIcon/equip_1_1
    TxtM_Level bottom-left at=10,6 size=*-20,28 | Number align=Left text=Lv.20
  Img_Arrow top-right at=-4,-4 size=34 inactive | Icon sprite=Common/jt2
  Img_Mask fill=3 inactive | Image sprite=Common/rounded color=night/60 borderScale=1.3 touch=false

# A line of the detail form: the attribute and its value, and for a ratio what it does.
piece DetailLine desc=false
  self size=*,${64 if desc == 'true' else 42} | UIEquipDetailInfo_ItemCell
  bind UIEquipDetailInfo_ItemCell: TxtM_Name TxtM_Num TxtM_Name2
  Back fill | Image sprite=Common/rounded color=cream/70 borderScale=0.6 touch=false
  TxtM_Name top-left at=14,${-4 if desc == 'true' else -5} size=*-190,32 | Body align=Left text="Crit Damage"
  TxtM_Num top-right at=-14,${-4 if desc == 'true' else -5} size=170,32 | Body bold align=Right color=good text=115.5%
  TxtM_Name2 bottom-left at=14,2 size=*-28,26 | Caption align=Left text="More damage from critical hits"

form UIEquipDetailInfoForm
  bind Rect_Bg TxtM_Name TxtM_Quatity Rect_JiChu Rect_GaoJi Rect_Fen
  ModelBg: Dim
  Rect_Bg top at=0,-400 size=600,514 | Image sprite=Common/panel
    Head top size=*,130
      Cell: EquipCell top-left at=30,-26 size=104
      TxtM_Quatity top-left at=150,-34 size=*-180,34 | Heading color=white align=Left text="[Legendary]"
      TxtM_Name top-left at=150,-74 size=*-180,40 | Heading color=white size=32 align=Left text="Starlit Cannon Wheel"
    Rect_JiChu top at=0,-134 size=*-56,174 | VerticalLayoutGroup spacing=2 expandWidth
      for i in 1..4
        Line$i: DetailLine
    Lower top at=0,-250 size=*,0
      Rect_Fen top at=0,-77 size=*-60,14 | Image sprite=Common/divider touch=false
      Rect_GaoJi top at=0,0 size=*-56,224
        Lines top at=0,-92 size=*,132 | VerticalLayoutGroup spacing=4 expandWidth
          for i in 1..2
            Line$i: DetailLine desc=true

# A line of a compare panel, with its arrow against the worn piece.
piece CompareLine desc=false
  self size=300,${86 if desc == 'true' else 40} | UIEquipInfo_Attributes
  bind UIEquipInfo_Attributes: TxtM_Name TxtM_Num TxtM_Name02 Img_Arrow
  TxtM_Name top-left at=8,-2 size=168,30 | Body size=23 align=Left text="Attack"
  TxtM_Num top-right at=-36,-2 size=110,30 | Body size=23 bold align=Right text=115.5%
  Img_Arrow top-right at=-4,-3 size=28 inactive | Icon sprite=Common/jt2
  TxtM_Name02 bottom-left at=8,2 size=*-16,52 | Caption align=TopLeft wrap lineSpacing=0.9 text="Chance of stronger cannon shots"

# A line of a ratio that the worn piece has and the candidate lacks: it goes with the worn piece, and the power with it.
piece LostLine
  self size=*,40
  Name top-left at=8,-2 size=168,30 | Body size=23 color=red align=Left text="Dodge"
  Value top-right at=-36,-2 size=110,30 | Body size=23 bold color=red align=Right text=-3.92%
  Arrow top-right at=-4,-3 size=28 | Icon sprite=Common/jt1

# One side of the replace form: `type` is Old (the worn piece) or New (the candidate).
piece ComparePanel type=New
  self size=330,740 | Image sprite=Common/panel_card | UIEquipInfo_CompareItem itemType=$type
  bind UIEquipInfo_CompareItem: TxtM_Name TxtM_Quality Trans_Attribute Rect_JiChu VGridV_FoundationsList Rect_GaoJi \
       VGridV_GaoJisList Img_TitleBg TxtM_Title Rect_Battle Img_Is Img_BattleBG TxtM_BattleNum
  Img_TitleBg top-left at=-8,14 size=150,50 | Image sprite=Common/jb_1 touch=false
    TxtM_Title fill=10,2,22,8 | Outlined size=24 text=New
  Cell: EquipCell top at=0,-52 size=120
  TxtM_Quality top at=0,-178 size=*-20,30 | Heading size=26 color=white text="[Legendary]"
  TxtM_Name top at=0,-210 size=*-20,34 | Heading size=26 color=white text="Starlit Cannon Wheel"
  Rect_Battle top at=0,-252 size=*-30,46
    Img_BattleBG fill | Image sprite=Common/bar_zl_1_up touch=false
    Power left at=10,0 size=36 | Icon sprite=Common/icon_power
    TxtM_BattleNum fill=76,0,44,2 | Label size=26 color=white material="MainFont 14_2 (Size 22)" align=Left text=1.2K
    Img_Is right at=-8,0 size=30 | Icon sprite=Common/jt2
  Trans_Attribute fill=10,306,10,12
    # A piece has three basic lines: the advanced ones follow them closely.
    Rect_JiChu top size=*,174
      Title: Plaque top size=230,40 key=Show_Text_10018
      VGridV_FoundationsList fill=0,44,0,0 | RecyclingGrid columns=1 spacing=0,2 align=Top
        UIEquipInfo_Attributes: CompareLine cell
    Rect_GaoJi fill=0,180,0,0
      Title: Plaque top size=230,40 key=Show_Text_10017
      VGridV_GaoJisList fill=0,44,0,0 | RecyclingGrid columns=1 spacing=0,2 align=Top
        UIEquipInfo_Attributes: CompareLine cell desc=true
      # Below the candidate's own lines, where the code moves it.
      Lost top at=0,-44 size=300,82 inactive | VerticalLayoutGroup spacing=2 expandWidth
        for i in 1..2
          Line$i: LostLine

form UIFurnaceReplaceForm
  bind Btn_BgClose Btn_Sell Btn_Equip TxtM_Waits=Waits/Label
  Btn_BgClose: Dim tap=false
  # As high above the foot of the screen on every screen, over the battle's controls. The code gives the cards the
  # height of what they show, and the group theirs and its margins: the battle goes on above them.
  Main bottom at=0,208 size=700,864
    # Without a worn piece the candidate stands alone in the middle.
    Panels bottom at=0,112 size=*,740 | HorizontalLayoutGroup spacing=20 align=Center
      Old: ComparePanel type=Old
      New: ComparePanel type=New
    Buttons bottom size=*,88 | HorizontalLayoutGroup spacing=40 align=Center
      Btn_Sell: Button size=300,88 color=red key=Show_Text_10009
      Btn_Equip: Button size=300,88 key=Show_Text_10010
    # The piece waits for the player's word: a tap beside the cards puts it away, and the furnace shows it again
    # before it forges anything more. Above the cards, clear of the lines that fly up from the furnace below. Its words
    # name the buttons shown: without a worn piece there is no Sell; and for the piece just taken off they say so.
    Waits top at=0,54 size=680,48 | Image sprite=Common/rounded color=night/88 touch=false
      Label fill=12,0,12,0 | Body color=cream key=Furnace_DecideFirst

form UIFurnaceEquipWareForm: Popup title=Show_Text_10038 width=680 height=800 ribbon=red
  bind HGridV_EquipItemsList Btn_AllSell Btn_Close
  Grid: Panel look=inset fill=0,0,0,104
    HGridV_EquipItemsList fill=8 | RecyclingGrid columns=4 spacing=12,12 padding=8 align=Top
      UIEquipInfo_UIEquipItem: EquipCell cell
  Btn_AllSell: Button bottom size=300,88 color=red key=Show_Text_10011
