# One hero's page: its figure, level, stars, skill and place in the line-up.

form UIPartner_InfoForm
  bind Img_Hero:RectNode Rect_Effsj Rect_HeroInfoStarBig TxtM_HeroName Img_HeroInfoQuality TxtM_HeroInfoQuality Btn_Rebirth \
       Btn_Left Img_LeftRed:RectNode Btn_Right Img_RightRed:RectNode TxtM_Level Img_Icon:RectNode Btn_Lineup TxtM_Lineup=Btn_Lineup/Label \
       Rect_UpLevel VGridV_AttributeItemsList Btn_Info UIPartnerSetUpButton_Item:UIPartner_SetUpButton Rect_Panel \
       Img_LevelRed:RectNode Rect_UpStar Rect_StartUpStar VGridV_PartnerAttribute Rect_UPanel Btn_HeroShardsQua Img_HeroShards \
       TxtM_SkillLevel TxtM_SkillOld TxtM_HeroSuiPian ImgS_Icon=ShardBar/Fill TxtM_PowetNum=ShardBar/Label \
       PartnerUpStar_Item:UIPartner_UpStarItem TxtM_Possess TxtM_PossessOld TxtM_PossessNew Btn_UpStar Img_StarRed:RectNode Rect_Max \
       VGridV_MaxAttribute TxtM_MaxPossess TxtM_MaxPossessNum Rect_Select Btn_Daily Btn_Pata Img_InfoRed:RectNode Img_InfoStarRed:RectNode \
       Btn_Back
  ModelBg: Dim tap=false shade=92
  # As tall as its pages need, on a tall screen too. Its foot comes up to the pages' and its head stays where it was:
  # no bare band is left below the level's button, which still keeps above the toasts' band.
  Main: Window at=0,50 size=750,1192 ribbon=none close=false
    Stage top size=*,520 | Image sprite=Common/rounded color=sky borderScale=1.2 touch=false
      Rays: Rays at=0,10 size=560 color=white/40 | Rotate duration=40
      Cloud1 bottom-left at=-20,-10 size=300,90 | Icon sprite=Common/glow color=white/80
      # The figure stands in the middle of the stage, low, between the buttons at its foot, so that the hero's words,
      # which hang below the button at the top corner, leave it whole; the picture, head and shoulders, is its portrait
      # in a frame.
      Ground bottom at=0,10 size=200,46 | Image sprite=Common/disc color=night/20 touch=false
      Img_Icon bottom at=0,150 size=0 scale=0.7
      Portrait top-left at=16,-72 size=124,144 | Image sprite=Common/panel_card touch=false
        Picture fill=6 | Image sprite=Common/rounded color=sky.light touch=false | RectMask
          Img_Hero at=0,-26 size=0 scale=0.44
      Rect_Effsj fill inactive
        Glow at=0,-40 size=420 | Icon sprite=Common/glow color=yellow.light
        Sparks at=0,-150 size=1 | ParticleSystem burst=20 life=0.4,0.8 speed=160,320 size=16,30 sprites=[Common/sparkle] \
              lifeColors=[yellow white/0] unscaled
      Head top size=*,150
        Img_HeroInfoQuality top-left at=16,-16 size=156,46 | Image
          TxtM_HeroInfoQuality fill=20,2,20,6 | Number text=Legendary
        TxtM_HeroName top at=0,-12 size=320,56 | Title text=Marlow
        TxtM_Level top at=0,-66 size=240,36 | Outlined text="Lv.100"
        Rect_HeroInfoStarBig: StarRow top at=0,-104 px=40
        Btn_Info: RoundButton top-right at=-16,-16 glyph=info
      Btn_Left: RoundButton left at=14,-24 size=76 color=wood glyph=left
        Img_LeftRed: Badge inactive
      Btn_Right: RoundButton right at=-14,-24 size=76 color=wood glyph=right
        Img_RightRed: Badge inactive
      Btn_Rebirth: SmallButton bottom-left at=16,14 size=190,68 color=purple key=Hero_Rebirth
        # What the button does, said before it is tapped; it goes with the button.
        Hint top at=0,70 size=200,54 | Outlined size=20 minSize=16 wrap key=Hero_RebirthHint
      Btn_Lineup: SmallButton bottom-right at=-16,14 size=210,68 color=green key=hero_text_026
    Tabs top at=0,-528 size=*,76
      Btn_Daily: TabButton at=-155,0 size=300,72 key=Hero_Tab_Level
        Img_InfoRed: Badge inactive
      Btn_Pata: TabButton at=155,0 size=300,72 key=Hero_Tab_Stars
        Img_InfoStarRed: Badge inactive
      Rect_Select at=-155,-40 size=300,8
        Mark size=120,8 | Image sprite=Common/rounded color=yellow borderScale=0.2 touch=false
    Pages fill=0,610,0,0
      # The skills' panel stands a little lower than the stars' page begins, for the plaque on its edge keeps clear of
      # the tabs' marker.
      Rect_UpLevel fill
        Skills: Panel look=inset top at=0,-20 size=*,148
          Title: Plaque top at=0,12 size=220,40 key=Hero_Skills
          Rect_Panel top at=0,-34 size=*-20,104 | HorizontalLayoutGroup spacing=24 align=Center
            for i in 1..5
              Skill$i: SkillCell
        Lines: Panel look=inset top at=0,-180 size=*,196
          VGridV_AttributeItemsList fill=12,10 | RecyclingGrid columns=1 spacing=0,8 align=Top
            EquipmentPreset_Item: AttributeLine cell size=600,52
        # Above the band at the foot where toasts are shown, so that the toast that answers a tap on it leaves it in sight.
        UIPartnerSetUpButton_Item: SetUpButton bottom at=0,36 size=320,112
        Img_LevelRed: Badge bottom at=150,136 inactive
      Rect_UpStar fill inactive
        Skill: Panel look=inset top size=*,120
          Rect_UPanel left at=16,0 size=96
            Cell: SkillCell
          TxtM_SkillOld top-left at=130,-14 size=420,40 | Heading align=Left text="Perfect Thrust"
          Caption top-left at=130,-60 size=250,36 | Body align=Left color=muted.dark key=Hero_NextSkillLevel
          TxtM_SkillLevel top-left at=384,-60 size=200,36 | Body align=Left color=good text="Lv.25"
        Rect_StartUpStar top at=0,-130 size=*,*-130
          PartnerUpStar_Item: UpStarItem top at=0,-2
          Lines: Panel look=inset top at=0,-70 size=*,208
            TxtM_Possess top-left at=16,-8 size=*-32,58 | Paragraph size=22 color=muted.dark \
                text="Owned bonus: Health Bonus, Attack Bonus, Defence Bonus"
            TxtM_PossessOld top-left at=16,-66 size=180,36 | Heading align=Left text=12.00%
            Arrow top-left at=200,-68 size=30 | Icon sprite=Common/icon_next
            TxtM_PossessNew top-left at=240,-66 size=200,36 | Heading align=Left color=good text=14.40%
            VGridV_PartnerAttribute fill=12,106,12,6 | RecyclingGrid columns=1 spacing=0,4 align=Top
              UIPartner_AttributeItem: AttributeItem cell size=600,44
          # Clear of the back button on the window's corner.
          Btn_HeroShardsQua bottom-left at=78,8 size=96 | Image sprite=CommonFrame/icon_pzk_std_5 | UIButtonSuper
            Img_HeroShards fill=8 | Icon sprite=UIGoods/item_icon_56005
          TxtM_HeroSuiPian bottom-left at=188,58 size=240,36 | Heading align=Left color=white text="Marlow Shard"
          ShardBar: Bar bottom-left at=188,16 size=230,32 color=purple
          Btn_UpStar: Button bottom-right at=-10,8 size=230,92 color=orange key=Hero_StarUp
            Img_StarRed: Badge inactive
        Rect_Max top at=0,-130 size=*,*-130 inactive
          Plaque: Plaque top at=0,-6 size=320,44 key=Hero_TopStar
          Lines: Panel look=inset top at=0,-60 size=*,260
            TxtM_MaxPossess top-left at=16,-8 size=*-32,58 | Paragraph size=22 color=muted.dark \
                text="Owned bonus: Health Bonus, Attack Bonus, Defence Bonus"
            TxtM_MaxPossessNum top-left at=16,-66 size=300,36 | Heading align=Left color=good text=24.00%
            VGridV_MaxAttribute fill=12,106,12,6 | RecyclingGrid columns=1 spacing=0,4 align=Top
              UIPartner_AttributeItem: AttributeItem cell size=600,44
    Btn_Back: RoundButton bottom-left at=-6,-6 size=84 color=red glyph=back
