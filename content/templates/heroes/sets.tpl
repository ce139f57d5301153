# The heroes' sets, a page of the overview.

form UIPartner_GraphForm
  bind Btn_Info VGridV_GraphCell
  Heading top-left at=8,-8 size=*-100,52 | Body align=Left key=Hero_Sets_Hint
  Btn_Info: RoundButton top-right glyph=help
  List: Panel look=inset fill=0,76,0,0
    VGridV_GraphCell fill=0,4 | RecyclingGrid columns=1 spacing=0,10 padding=8 align=Top
      UIPartner_GraphCell: Panel cell size=656,250 | UIPartner_GraphCell
        bind TxtM_Decs Btn_Tip TxtM_CurrentProperties TxtM_EnhancedBonuses Btn_Up Img_Attri HGridV_CommonItem Img_Mask
        Img_Mask fill | Image sprite=Common/panel_card_gray touch=false
        TxtM_Decs top-left at=20,-10 size=440,40 | Heading align=Left text="Sky Legends Lv.6"
        Btn_Tip: RoundButton top-left at=462,-10 size=48 glyph=help
        TxtM_CurrentProperties top-left at=20,-50 size=360,36 | Body align=Left text="Attack +36%"
        Next top-right at=-24,-50 size=220,36
          Img_Attri left size=30 | Icon sprite=Common/jt2
          TxtM_EnhancedBonuses fill=38,0,0,0 | Body align=Left color=good text=+42%
        HGridV_CommonItem bottom-left at=10,10 size=470,150 | RecyclingGrid horizontal rows=1 spacing=-22,0
          UIPartner_GraphCellBig cell size=132,150 | UIPartner_GraphCellBig
            bind Img_Qua Img_Icon
            Face: HeroFace frame=Img_Qua top size=132
            Stars bottom size=110,22 | HorizontalLayoutGroup spacing=0 align=Center
              for i in 1..5
                Star$i: StarCell size=22
        Btn_Up: SmallButton bottom-right at=-18,44 color=green key=Hero_SetUpgrade
