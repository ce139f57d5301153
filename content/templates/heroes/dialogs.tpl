# The dialogs of the line-up, the breakthrough, the results, the draw, the new hero's card and the tips.

form UIPartner_ReplacementForm: Popup title=Hero_LineUp width=600 height=560
  bind TxtM_Info Btn_Down Btn_Replace Btn_Close
  Card: HeroCard top at=0,-4
  TxtM_Info top at=0,-250 size=*-20,100 | Paragraph align=Center text="Replace Marlow? The hero you choose takes over Marlow's level."
  Btn_Down: Button bottom-left at=10,6 size=240,84 color=red key=Hero_TakeDown
  Btn_Replace: Button bottom-right at=-10,6 size=240,84 color=green key=Hero_Replace

# Two cells whose code places them from the middle of the lower edge.
piece RefundCells
  self size=300,124
  for i in 1..2
    Refund$i: GoodsItem anchor=0.5,0 pivot=0.5,0.5 at=${-69 if i == 1 else 69},57.5 size=112

form UIPartner_RebirthForm: Popup title=Hero_TakeDown width=600 height=600
  bind TxtM_Info Btn_Down Btn_Rebirth Btn_Close
  TxtM_Info top at=0,-6 size=*-20,120 | Paragraph align=Center text="Rebirth brings the hero back to level 1."
  Caption top at=0,-134 size=*,36 | Caption key=Hero_Refund
  Refunds: RefundCells top at=0,-176
  Btn_Down: Button bottom-left at=10,6 size=240,84 color=blue key=Hero_TakeDownAsIs
  Btn_Rebirth: Button bottom-right at=-10,6 size=240,84 color=purple key=Hero_Rebirth

form UIPartner_ConfirmRebirthForm: Popup title=Hero_Rebirth ribbon=purple width=600 height=560
  bind TxtM_Info Btn_Rebirth Btn_Close
  TxtM_Info top at=0,-6 size=*-20,120 | Paragraph align=Center text="Rebirth Marlow? The hero goes back to level 1."
  Caption top at=0,-134 size=*,36 | Caption key=Hero_Refund
  Refunds: RefundCells top at=0,-176
  Btn_Rebirth: Button bottom at=0,6 size=280,84 color=purple key=Hero_Rebirth

form UIPartner_ConfirmReplaceForm: Popup title=Hero_Replace ribbon=green width=620 height=600 close=false
  bind TxtM_Info Btn_Cancel Btn_Confirm
  Leaving: HeroCard top at=-150,-4
  Arrow top at=0,-100 size=56 | Icon sprite=Common/icon_next
  Coming: HeroCard top at=150,-4
  TxtM_Info top at=0,-250 size=*-20,110 | Paragraph align=Center text="Replace Marlow? The hero you choose takes over Marlow's level."
  Btn_Cancel: Button bottom-left at=10,6 size=240,84 color=red key=Common.text05
  Btn_Confirm: Button bottom-right at=-10,6 size=240,84 color=green key=Common.text04

form UIPartner_AdvancedForm: Popup title=hero_text_036 ribbon=yellow width=640 height=760
  bind Img_HeroQua Img_HeroIcon TxtM_Level TxtM_Name Rect_Star Btn_Advanced Img_Icon TxtM_Count TxtM_OldMax TxtM_NewMax \
       VGridV_AttributeItemsList Btn_Close
  Hero top-left at=10,-4 size=140
    Face: HeroFace frame=Img_HeroQua fill
    ~Img_Icon name=Img_HeroIcon
  TxtM_Name top-left at=170,-10 size=380,44 | Heading align=Left text=Marlow
  TxtM_Level top-left at=170,-58 size=200,36 | Body align=Left color=muted.dark text="Lv.20"
  Rect_Star: StarRow top-left at=166,-100 px=36
  Cap: Panel look=inset top at=0,-160 size=*,90
    Label left at=16,0 size=220,40 | Body align=Left key=Hero_LevelCap
    TxtM_OldMax at=40,0 size=100,44 | Heading text=20
    Arrow at=110,0 size=34 | Icon sprite=Common/icon_next
    TxtM_NewMax at=180,0 size=100,44 | Heading color=good text=30
  Lines: Panel look=inset top at=0,-262 size=*,200
    VGridV_AttributeItemsList fill=10,10 | RecyclingGrid columns=1 spacing=0,8
      UIPartner_AttributeCell: AttributeItem cell size=548,52 class=UIPartner_AttributeCell
  # The cap above is not the only one: the player's own level holds a hero back too.
  Note top at=0,-468 size=*-40,64 | Paragraph size=22 align=Center color=muted.dark key=Hero_CapNote
  Btn_Advanced: Button bottom at=0,6 size=300,96 color=orange
    ~Label fill=14,8,14,46 | Label size=28 key=hero_text_036
    Img_Icon bottom at=-40,14 size=38 | Icon sprite=UIGoods/item_icon_20008
    TxtM_Count bottom at=20,14 size=100,34 | Outlined align=Left text=120

form UIPartner_UpStageSucceedForm: Popup title=Hero_StageUp ribbon=yellow width=640 height=860 close=false
  bind Img_Hero:RectNode TxtM_OldMax TxtM_NewMax VGridV_Attribute
  Stage top size=*,380 | Image sprite=Common/rounded color=sky borderScale=1.2 touch=false
    Rays: Rays at=0,0 size=480 | Rotate duration=30
    Img_Hero at=0,-10 size=0 scale=0.9
  Cap: Panel look=inset top at=0,-392 size=*,84
    Label left at=16,0 size=220,40 | Body align=Left key=Hero_LevelCap
    TxtM_OldMax at=20,0 size=120,44 | Heading text="Lv.20"
    Arrow at=110,0 size=34 | Icon sprite=Common/icon_next
    TxtM_NewMax at=200,0 size=120,44 | Heading color=good text="Lv.30"
  Lines: Panel look=inset top at=0,-488 size=*,200
    VGridV_Attribute fill=10,10 | RecyclingGrid columns=1 spacing=0,8
      UIPartner_AttributeItem: AttributeItem cell size=548,52

form UIPartner_UpStarSucceedForm: Popup title=Hero_StarRaised ribbon=yellow width=660 height=1060 close=false hint=above
  bind Img_Hero:RectNode VGridV_Attribute TxtM_Possess TxtM_PossessOld TxtM_PossessNew \
       PartnerUpStar_Item:UIPartner_UpStarItem Img_Skill TxtM_SkillName TxtM_SkillNext TxtM_SkillLevel Rect_StarSkill \
       HGridV_Star
  # The picture, head and shoulders, fills the stage as a portrait does its frame, whose foot crops it; the rows below
  # take the rest of the window.
  Stage top size=*,480 | Image sprite=Common/rounded color=sky borderScale=1.2 touch=false
    Rays: Rays at=0,0 size=560 | Rotate duration=30
    Frame fill=6 | RectMask
      Img_Hero at=0,-50 size=0 scale=1.12
    # Above the hero's head, clear of the face: the rows below compare the stars before and after.
    HGridV_Star: StarGrid top at=0,-10 px=44
  PartnerUpStar_Item: UpStarItem top at=0,-492
  Owned: Panel look=inset top at=0,-564 size=*,96
    TxtM_Possess top-left at=16,-4 size=*-32,52 | Paragraph size=22 color=muted.dark \
        text="Owned bonus: Health Bonus, Attack Bonus, Defence Bonus"
    TxtM_PossessOld bottom-right at=-250,4 size=150,40 | Heading align=Right text=12.00%
    Arrow bottom-right at=-206,8 size=30 | Icon sprite=Common/icon_next
    TxtM_PossessNew bottom-right at=-16,4 size=180,40 | Heading align=Left color=good text=14.40%
  Lines: Panel look=inset top at=0,-670 size=*,130
    VGridV_Attribute fill=10,10 | RecyclingGrid columns=1 spacing=0,6
      UIPartner_AttributeItem: AttributeItem cell size=568,50
  Rect_StarSkill: Panel look=inset top at=0,-810 size=*,124
    Frame left at=14,0 size=96 | Image sprite=Common/round_wood touch=false
      Img_Skill fill=6 | Icon sprite=SkillIcon/skill_6005
    TxtM_SkillName top-left at=126,-14 size=400,40 | Heading align=Left text="Perfect Thrust"
    TxtM_SkillLevel bottom-left at=126,14 size=140,40 | Body align=Left text="Lv.1"
    Arrow bottom-left at=270,18 size=30 | Icon sprite=Common/icon_next
    TxtM_SkillNext bottom-left at=312,14 size=140,40 | Body align=Left color=good text="Lv.2"

form UIPartner_RecruitForm: Popup title=Hero_Recruit ribbon=purple width=700 height=1000 hint=above
  bind VGridV_Items Btn_Multi Btn_Single Btn_Close
  Banner: Panel look=inset top size=*,280
    Rays: Rays at=0,0 size=420 color=purple.light | Rotate duration=30
    Crest size=180 | Icon sprite=Partner/card_crest
    # On a dark band of its own: white words on the pale rays would barely show.
    Hint bottom at=0,10 size=*-20,44
      Band fill | Image sprite=Common/rounded color=night/70 touch=false
      Label fill=12,0,12,0 | Body color=cream key=Hero_RecruitHint
  List: Panel look=inset top at=0,-292 size=*,460
    VGridV_Items fill=6 | RecyclingGrid columns=5 spacing=6,10 padding=6 align=Top
      UIPartner_RecruitItem: RecruitCard cell
  # Each with what the server takes for it, in diamonds, under its name.
  for name,side,x,color,key,price in Btn_Single,bottom-left,20,blue,Hero_RecruitOne,100 Btn_Multi,bottom-right,-20,orange,Hero_RecruitTen,900
    $name: Button $side at=$x,6 size=270,96 color=$color key=$key icon=Common/icon_diamond
      ~Label fill=66,6,14,44
      Price fill=66,48,14,14 | Number size=28 text=$price

piece RecruitCard
  self size=118,206 | UIPartner_RecruitItem
  bind UIPartner_RecruitItem: Img_Quality Img_Icon Rect_Shard TxtM_Count TxtM_Name
  Img_Quality top size=112,144 | Image sprite=Partner/5 keepAspect touch=false
    Img_Icon size=84 | Icon sprite=Partner/card_crest
    Rect_Shard bottom at=0,6 size=*-12,30 inactive | Image sprite=Common/panel_dark touch=false
      TxtM_Count fill | Number text=x15
  TxtM_Name bottom size=*+6,58 | Paragraph size=22 align=Top lineSpacing=0.9 text="Aurel Shard"

form UIPartner_NewTotalForm
  bind Img_HeroQuatily Img_HeroPic:RectNode HGridV_Reward TxtM_HeroName Img_HeroInfoQuality TxtM_HeroInfoQuality Rect_SkillBg \
       TxtM_Level Btn_Yes
  ModelBg: Dim tap=false
  Rays: Rays at=0,160 size=900 | Rotate duration=40
  Img_HeroQuatily at=0,170 size=420,570 | Image sprite=CommonFrame/img_jspz_05 touch=false
    Img_HeroPic at=0,-40 size=0
  # On a ribbon of its own at the card's top, as the other new finds have it, clear of the page's banner behind.
  Title: Ribbon at=0,490 size=500,92 color=red key=Hero_NewHero
  # What the hero can grow to: the top level, and the stars of the top star, each named as such, for a new hero has
  # neither yet.
  # Solid, so that the names of the list below do not show through.
  Info at=0,-270 size=600,230 | Image sprite=Common/panel_night touch=false
    Img_HeroInfoQuality top-left at=20,-16 size=156,46 | Image
      TxtM_HeroInfoQuality fill=20,2,20,6 | Number text=Legendary
    TxtM_HeroName top at=40,-12 size=320,52 | Title text=Aurel
    Caption bottom-left at=20,100 size=150,36 | Outlined size=22 align=Left key=Hero_TopLevelIs
    TxtM_Level bottom-left at=170,100 size=90,36 | Outlined align=Left color=yellow text=100
    StarsCaption bottom-left at=280,100 size=130,36 | Outlined size=22 align=Left key=Hero_TopStarsAre
    HGridV_Reward: StarGrid bottom-right at=-16,100 px=34
    Rect_SkillBg bottom-right at=-16,12 size=290,80 | HorizontalLayoutGroup spacing=4 align=Right
      for i in 1..5
        Skill$i: SkillCell size=54
  Btn_Yes: BigButton bottom at=0,150 color=green key=Common.text04

form UIPartner_HeroTipForm: Tip width=520 height=260 arrow=false
  bind Rect_Main Rect_Box Rect_Arrow Img_Quatity Img_Icon TxtM_Name TxtM_Count TxtM_Desc
  ~Rect_Box pivot=bottom
  Img_Quatity top-left at=20,-18 size=96 | Image sprite=CommonFrame/icon_pzk_std_5
    Img_Icon fill=8 | Icon sprite=UIGoods/item_icon_56005
  TxtM_Name top-left at=132,-20 size=360,44 | Heading align=Left text="Marlow Shard"
  TxtM_Count top-left at=132,-66 size=360,34 | Body size=24 align=Left text="Owned: 12"
  TxtM_Desc fill=24,130,24,24 | Paragraph size=24 minSize=0
  Rect_Arrow bottom size=0
    Down at=0,-9 size=40,24 | Icon sprite=Common/tip_tail

form UIPartner_InfoTipForm: Tip width=520 height=200 arrow=false
  bind Rect_Main Rect_Box Rect_Arrow Img_Quatity Img_Icon TxtM_Name TxtM_Desc
  ~Rect_Box pivot=bottom
  Img_Quatity top-left at=18,-10 size=64 | Image sprite=Common/round_wood
    Img_Icon fill=5 | Icon sprite=SkillIcon/skill_6005
  TxtM_Name top-left at=94,-20 size=400,44 | Heading align=Left text="Perfect Thrust"
  TxtM_Desc fill=24,80,24,16 | Paragraph size=24 minSize=0
  Rect_Arrow bottom size=0
    Down at=0,-9 size=40,24 | Icon sprite=Common/tip_tail

# Each box as tall as the rows that it holds, three at most (more scroll), one below the other, and the window around
# them: the form fits them to their lines as it opens. The sizes here are those of full boxes.
form UIPartner_BattleAttributeForm: Popup title=Hero_LineUpBonus width=680 height=704
  bind HGridV_Base HGridV_Advanced VGridV_PossessAttri Btn_Close
  Base: Panel look=inset top size=*,150
    Title: Plaque top at=0,18 key=Hero_BaseAttributes
    HGridV_Base fill=8,40,8,8 | RecyclingGrid columns=2 spacing=8,6 align=Top
      HeroAttriItem: HeroAttriLine cell
  Advanced: Panel look=inset top at=0,-162 size=*,206
    Title: Plaque top at=0,18 key=Hero_AdvancedAttributes
    HGridV_Advanced fill=8,40,8,8 | RecyclingGrid columns=2 spacing=8,6 align=Top
      HeroAttriItem: HeroAttriLine cell
  Owned: Panel look=inset top at=0,-380 size=*,204
    Title: Plaque top at=0,18 key=Hero_OwnedBonus
    VGridV_PossessAttri fill=8,40,8,8 | RecyclingGrid columns=1 spacing=0,6 align=Top
      EquipmentPreset_Item: AttributeLine cell size=580,48

piece HeroAttriLine
  self size=284,48 | Image sprite=Common/rounded color=cream/70 borderScale=0.6 touch=false | HeroAttriItem
  bind HeroAttriItem: TxtM_Attri Btn_View TxtM_Val
  TxtM_Attri anchor=0,0,0.6,1 at=7,0 size=-14,0 | Body align=Left text=Attack
  TxtM_Val anchor=0.6,0,1,1 at=-7,0 size=-14,0 | Body bold align=Right text=115.5%
  Btn_View: TouchArea
