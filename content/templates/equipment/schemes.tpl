# The slots of worn equipment, the attribute panel, and the forms of the schemes.

# Its hosts show the state button while they edit. It may be given any square size.
piece EquipmentSlot type=1
  self size=112 | Image sprite=CommonFrame/icon_zbk_$type | EquipmentItem
  bind EquipmentItem: Btn_Info Btn_State Rect_Effect
  Image anchor=0.1,0.11,0.9,0.91 inactive | Icon
  LV bottom at=0,5 size=*-18,28 inactive | Number align=Left text="Lv.20"
  # An empty slot names what it holds, under the outline of its kind.
  Empty bottom at=0,4 size=*-8,28 inactive | Outlined size=22 key=Equip_EmptySlot
  Btn_Info: TouchArea
  Rect_Effect fill inactive | Animator clips=EquipmentSlot
    Rays: Rays size=220
    Flash fill | Image sprite=Common/rounded color=white borderScale=1.3 touch=false
  Btn_State top-right at=20,18 size=64 inactive | Image sprite=Preset/+ | UIButtonSuper

piece AttriLines width=588 height=48
  self | RecyclingGrid columns=${1 if width > 400 else 2} spacing=8,4 padding=8 align=Top
  AttriItem cell size=$width,$height | Image sprite=Common/rounded color=cream/70 borderScale=0.6 touch=false | AttriItem
    bind TxtM_Attri TxtM_Val Btn_View
    TxtM_Attri anchor=0,0,${0.68 if width > 400 else 0.56},1 at=7,0 size=-14,0 | Body align=Left text=Attack
    TxtM_Val anchor=${0.68 if width > 400 else 0.56},0,1,1 at=-7,0 size=-14,0 | Body bold align=Right text=115.5%
    Btn_View: TouchArea

# A group of attribute lines below its title.
piece AttriGroup grid= key= width=282 height=48
  self: Panel look=inset
  Title: Plaque top at=0,20 key=$key
  $grid: AttriLines fill=0,20,0,6 width=$width height=$height

# The panel keeps as far from the screen's top and foot as on the usual screen, and grows on a taller one. Its advanced
# lines stand 55.5 apart, so that the list at rest ends halfway through a line, which shows that more lines scroll in,
# both on the usual screen and on one a quarter taller, which has 333 units more (six lines).
form UICommon_AttriForm: Popup title=Attributes_Title height=*-223 hint=bar
  bind HGridV_Base HGridV_Advanced HGridV_Final Btn_Close
  Final: AttriGroup top at=0,-24 size=*,146 grid=HGridV_Final key=Attributes_Final
  Base: AttriGroup top at=0,-200 size=*,146 grid=HGridV_Base key=Attributes_Base
  Advanced: AttriGroup fill=0,376,0,0 grid=HGridV_Advanced key=Attributes_Advanced width=572 height=51.5

# Fills the body of a window, with its button at the top left. It comes last, so that its list covers the rest.
piece SchemeDropDown
  self fill
  Btn_BgClose0: TouchArea fill=-2000 inactive | ModelComp
  Btn_Suit top-left size=340,68 | Image sprite=Common/pulldown_1 | UIButtonSuper scaleAction=false
    TxtM_ConName fill=20,4,60,6 | Heading align=Left rich=false text="Scheme 1"
    Img_Arrow right at=-18,0 size=36 pivot=1,0.5 | Icon sprite=Common/glyph_down
  VListV_Condition top-left at=0,-70 size=340,292 inactive | Image sprite=Common/panel_tip | RecyclingList spacing=2 padding=10
    UIEquipSchemeItem cell size=320,66 | UIEquipSchemeItem
      bind Img_L1 Img_L2 Img_Bg Img_Select TxtM_Name Img_Lock Btn_Select
      Img_L1 top at=0,1 size=*-30,1 | Image color=tan touch=false
      Img_L2 top at=0,2 size=*-30,1 | Image color=cream touch=false
      Img_Bg fill | Image sprite=Common/pulldown_1
      TxtM_Name fill=18,4,60,6 | Body align=Left rich=false text="Scheme 1"
      Img_Select right at=-14,2 size=42 | Icon sprite=Common/icon_tick
      Img_Lock right at=-18,2 size=32,38 inactive | Icon sprite=Common/suo_2
      Btn_Select: TouchArea

form UIEquipSchemeForm: Popup title=Scheme_Title height=1170 ribbon=purple hint=bar
  bind Btn_Default Img_Default Btn_Adventure Img_Adventure TxtM_Title1 TxtM_Title2 Btn_Yes Rect_Adventure \
       VGridV_SchemeTotalItems Btn_Enamed Btn_Suit Img_Arrow TxtM_ConName Btn_BgClose0 VListV_Condition Rect_Preset \
       Btn_Apply Btn_CloseBg
  ~Btn_Close name=Btn_CloseBg
  # For schemes of their own for each kind of battle, which the game does not offer.
  Rect_Adventure size=0 inactive
    Btn_Img_Default: TouchArea
      TxtM_Title1 fill | Body
    Btn_Img_Adventure: TouchArea
      TxtM_Title2 fill | Body
    Rect_Preset
      Btn_Apply: TouchArea
  VGridV_SchemeTotalItems fill=0,66,0,96 | RecyclingGrid columns=1 cellSize=558,290 align=Top
    UISchemeTotalItems cell size=558,290 pivot=top | UISchemeTotalItems
      bind Rect_Top TxtM_Name Btn_QieHuan Img_QieHuan Trans_Fu
      Trans_Fu top size=558,0
      Rect_Top top at=0,-24 size=*,44
        Title: Plaque left at=10,0
          ~Label name=TxtM_Name
        Btn_Img_QieHuan: SmallButton right at=-10,0 size=150,64 key=Scheme_Change
  Btn_Yes: Button bottom size=300,84 key=Scheme_Apply | UIButtonSuper disabledColor=white
  Btn_Enamed: SmallButton top-right size=220,68 color=orange key=Scheme_Rename
  DropDown: SchemeDropDown

# The contents of the three parts hang from the top of their part, whose title lies on their panel's upper edge.
form UIScheme_EquipSubView
  bind Rect_Transfome
  Rect_Transfome top pivot=center size=0
    Back: Panel look=inset top at=0,154 size=558,250
      for type in 1..6
        Slot$type: EquipmentSlot top at=${((type-1) % 3 - 1)*150},${-36 - (type-1) // 3 * 104} size=98 type=$type

form UIScheme_HeroSubView
  bind Rect_Transfome
  Rect_Transfome top pivot=center size=0
    Back: Panel look=inset top at=0,-56 size=558,156
      for i in 1..5
        Place$i bottom at=${(i-3)*106},16 size=100 | PartnermentItem strSpriteName=empty_slot
          bind PartnermentItem: Img_Qua Img_Icon TxtM_LV Btn_Lock
          Img_Qua fill | Image sprite=CommonFrame/empty_slot
          Img_Icon fill=8 inactive | Icon
          TxtM_LV bottom at=0,5 size=*-18,28 | Number align=Left text="Lv.20"
          Btn_Lock: Locked inactive | Image touch | UIButtonSuper scaleAction=false

form UIScheme_SideCannonSubView
  bind Rect_Transfome Rect_Init Rect_InitSideCannonPanel Rect_Par Rect_IntensifierPanel
  Rect_Transfome top pivot=center size=0
    Back: Panel look=inset top at=0,-2 size=558,336
      Rect_Init top at=0,-40 size=664,340 scale=0.83
        Rect_InitSideCannonPanel: CannonSlots top
        Rect_IntensifierPanel: CannonSlots count=4 bottom at=0,8
      Rect_Par

form UIEquipScheme_RechristenForm: Popup title=Scheme_Rename width=600 height=400 ribbon=purple close=false
  bind Input_Rechristen Btn_Use
  Input_Rechristen: Input top at=0,-20 size=*-40,72 hint=Show_Text_10110 limit=24
  Rule top at=0,-104 size=*,36 | Caption key=Scheme_NameRule
  Btn_Use: Button bottom at=0,10 key=Scheme_Confirm

form UIEquipScheme_TweaksForm
  bind Btn_ModelBg Btn_Suit Img_Arrow TxtM_ConName Btn_Info=Edit TxtM_EditText VListV_Condition Btn_SchemeYes Btn_Close \
       Rect_EquipInfo HGridV_Base HGridV_Advanced Btn_MaskEquip Rect_EquipSub HGridV_EquipItemsList Rect_EquipNullTxet \
       Btn_BgClose0
  Btn_ModelBg: Dim tap=false
  # The advanced lines stand in two columns, as the base ones do, so that all that equipment can have shows at once.
  Main: Window size=660,1030 title=Scheme_Equipment ribbon=purple
    Btn_MaskEquip: TouchArea fill=-2000 inactive
    Slots: Panel look=inset top at=0,-80 size=*,280 | Image touch=false
      for type in 1..6
        Slot$type: EquipmentSlot at=${((type-1) % 3 - 1)*170},${62 - (type-1) // 3 * 130} type=$type
    Rect_EquipInfo fill=0,392,0,96
      Base: AttriGroup top size=*,146 grid=HGridV_Base key=Attributes_Base
      Advanced: AttriGroup fill=0,176,0,0 grid=HGridV_Advanced key=Attributes_Advanced
    Rect_EquipSub: Panel look=inset fill=0,392,0,0 inactive
      Title: Plaque top at=0,20 key=Scheme_Spare
      HGridV_EquipItemsList fill=0,28,0,6 | RecyclingGrid columns=4 spacing=8,8 padding=8 align=Top
        UIEquipInfo_UIEquipItem: EquipCell cell
      Rect_EquipNullTxet size=*-80,120 | Paragraph align=Center color=muted.dark key=Scheme_NoSpare
    Btn_SchemeYes: Button bottom size=300,84 key=Scheme_Confirm
    Edit: SmallButton top-right size=220,68 color=orange
      ~Label name=TxtM_EditText
    DropDown: SchemeDropDown
