form UICommon_PromptForm: Popup title=Common.text03 width=640 height=450 close=false tap=false
  bind TxtM_Prompt Btn_Sure TxtM_Sure=Btn_Sure/Label Btn_Cancel TxtM_Cancel=Btn_Cancel/Label TxtM_Title
  TxtM_Prompt fill=20,10,20,110 | Paragraph size=28 align=Center \
    text="The connection to the server has been lost. Please check your network and try again."
  Btn_Cancel: Button bottom at=-136,6 color=blue key=Common.text05
  Btn_Sure: Button bottom at=136,6 key=Common.text04

# As tall as the longest of its texts needs; a longer one scrolls.
form UICommon_InfoForm: Popup title=Common.text03 height=420
  bind TxtM_Title SRect_Content TxtM_Desc Btn_Close
  Sheet: Panel fill=0,8,0,0 look=inset
    SRect_Content: Scroll fill=22,18
      TxtM_Desc size=*,100 | Paragraph minSize=0 lineSpacing=1.15 text="Every level of the furnace makes finer pieces likelier."

form UIShowForm: Popup title=Show_Title height=640
  bind Img_Backgroud TxtM_Title TxtM_Desc Btn_Close
  Img_Backgroud top at=0,-8 size=*,300 | Image sprite=Overlay/postcard touch=false
  TxtM_Desc fill=16,330,16,0 | Paragraph align=Top key=Show_Desc

# Nothing fills it, for it is opened for no item: it says where the crew finds what it needs, sized to that.
form UIPropGetForm: Popup title=PropGet_Title height=500 tap=false
  bind Btn_CloseEmpty=ModelBg TxtM_Title Img_IconItem=Item/Img_Icon TxtM_IconName Btn_Close TxtM_Tips HListV_Items
  Item: ItemCell top at=0,-10 icon=Common/glyph_search
  TxtM_IconName top at=0,-128 size=*,40 | Heading key=PropGet_Heading
  TxtM_Tips top at=0,-172 size=*,34 | Caption key=PropGet_Hint
  Sources: Panel fill=0,216,0,0 look=inset
    Places fill=20 | Paragraph size=28 align=Center key=PropGet_Places
    HListV_Items fill=12 | RecyclingList horizontal spacing=12
      UIPropGet_Cell: Panel size=200,300 cell
        bind UIPropGet_Cell: Btn_Goto TxtM_Name
        TxtM_Name fill=12,12,12,100 | Paragraph align=Center
        Btn_Goto: SmallButton bottom at=0,18 key=PropGet_Go

# An item with its amount owned.
template UI/UIForms/UICommon/ShowOwnItem size=170,44
  bind ShowOwnItem: Img_HasItemBg=Owned Img_HasItemIcon=Owned/Icon TxtM_HasItemNum=Owned/Label
  Owned: Counter fill

# Asks how many of an item to use.
template UI/UIForms/UICommon/CommonFrame02: Window size=640,560 title=Common.text03
  bind CommonFrame02: Btn_Close TxtM_numBer Btn_Add Btn_AddMax Btn_Cut Btn_CutMin Btn_Use TxtM_Use=Btn_Use/Label
  bind Img_Quality Img_Icon TxtM_Common TxtM_Title
  Item: ItemCell top at=0,-14
  TxtM_Common top at=0,-136 size=*,70 | Paragraph align=Center
  Amount: Panel at=0,-44 size=170,60 look=inset
    TxtM_numBer fill | Heading text=1
  for name,glyph,x in CutMin,first,-214 Cut,minus,-134 Add,plus,134 AddMax,last,214
    Btn_$name: RoundButton at=$x,-44 glyph=$glyph
  Btn_Use: Button bottom at=0,6 key=Common.text04
