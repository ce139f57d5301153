/*
 * Lets the player choose a number of hourglasses and sends it to FurnaceModule as a speed-up
 * request. OnOpen works out two limits, the hourglasses owned and the number that the time left
 * calls for. The buttons change the number through Change, which keeps it within them, and
 * SetTImerSpeed then redraws the number and the time saved.
 */
#include "Bindings/UICommon_FrameForm.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

#include <cmath>

namespace Vantor {
namespace {

constexpr int kItemSpeedUp = 3;
// The picker's own reckoning of what one hourglass saves.
constexpr double kSecondsPerItem = 300;

} // namespace

// How many hourglasses to spend on the furnace's upgrade. It is opened with the seconds left, as an int64_t.
class UICommon_FrameForm final : public UICommon_FrameFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Use->onClick.Add(this, &UICommon_FrameForm::Btn_UseEvent);
        m_Btn_Add->onClick.Add(this, [this] { Change(TimeSpeedNumber + 1); });
        m_Btn_AddMax->onClick.Add(this, [this] { Change(std::min(numBerMax, countMax)); });
        m_Btn_Cut->onClick.Add(this, [this] { Change(TimeSpeedNumber - 1); });
        m_Btn_CutMin->onClick.Add(this, [this] { Change(1); });
        m_Btn_Close->onClick.Add(this, &UICommon_FrameForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        timer = static_cast<double>(userData.Get<int64_t>());
        const cfg::Item& item = GameEntry::Tables().TbItem().Get(ItemIds::kHourglass);
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIGoods", item.Icon);
        if (const auto quality = GameEntry::Tables().TbQuality().Get(item.Quality, QualityFamily::kItem)) {
            SetSpriteExtensions::SetSpriteByName(m_Img_Quality, "CommonFrame", quality->Frame);
        }
        // The count is capped while still an int64_t, since a larger one would not survive the
        // cast to int.
        numBerMax =
            static_cast<int>(std::min<int64_t>(GetModule<ItemModule>().GetItemCount(ItemIds::kHourglass), INT32_MAX));
        // Rounded up, so a started span needs a whole hourglass: 301 seconds give 2.
        countMax = static_cast<int>(std::ceil(timer / kSecondsPerItem));
        TimeSpeedNumber = std::min(countMax, numBerMax);
        // Set on each opening, because SetTImerSpeed may have left the text red the last time.
        m_TxtM_numBer->SetColor(UITools::HexToColor("62523E"));
        SetTImerSpeed();
    }

    // Within 1 and what the hourglasses owned and the time left allow.
    void Change(int count)
    {
        // With no hourglasses the buttons do nothing, and the red 1 stays.
        if (numBerMax == 0) {
            return;
        }
        // The inner max keeps the upper bound at 1 or more when no time is left; std::clamp is
        // undefined if its upper bound lies below the lower.
        TimeSpeedNumber = std::clamp(count, 1, std::max(1, std::min(countMax, numBerMax)));
        SetTImerSpeed();
    }

    void SetTImerSpeed()
    {
        if (numBerMax == 0) {
            TimeSpeedNumber = 1;
            m_TxtM_numBer->SetColor(UITools::HexToColor("FF0000"));
        }
        m_TxtM_numBer->SetText(ToText(TimeSpeedNumber));
        // Effect is in thousandths of a second. The product is widened to int64_t so that a large
        // number does not overflow int.
        const int64_t saved =
            int64_t{TimeSpeedNumber} * (GameEntry::Tables().TbItem().Get(ItemIds::kHourglass).Effect / 1000);
        // Hours appear from 3600 seconds on: an Effect of 300000 and 12 hourglasses reach exactly
        // that, while 11 give 3300 and show minutes and seconds.
        m_TxtM_Common->SetText(TimeUtils::ToTimeString(
            static_cast<double>(saved), saved >= 3600 ? TimeUtils::kHoursToSeconds : TimeUtils::kMinutesToSeconds));
    }

    void Btn_UseEvent()
    {
        // Asked of the number owned, because TimeSpeedNumber is 1 even when there is nothing to
        // spend.
        if (numBerMax == 0) {
            UIHelper::Toast(Localize(LanguageKey::Common_text28));
            return;
        }
        UIHelper::Toast(Localize(LanguageKey::Common_text31));
        GetModule<FurnaceModule>().FurnaceTimerSpeedRequest(kItemSpeedUp, TimeSpeedNumber);
        Close();
    }

    double timer = 0;
    int numBerMax = 0;
    int countMax = 0;
    int TimeSpeedNumber = 0;
};

VANTOR_CLASS(UICommon_FrameForm);

} // namespace Vantor
