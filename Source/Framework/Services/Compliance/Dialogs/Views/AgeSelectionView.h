#pragma once
// The age selection screen: one button per age band under a container, and continue, which is
// interactable only while a band is selected. A pick is reported at once; continue reports the band.

#include <optional>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectButton.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

namespace TovelGames::Framework::Services::Compliance {

class AgeSelectionView final : public ViewAbstract {
 public:
  using BandEvent = sys::Event<const std::string&>;

  static stavo::Ref<AgeSelectionView> Build(stavo::SceneObject& viewObject);

  BandEvent& OnOptionSelected() { return _onOptionSelected; }
  BandEvent& OnResult() { return _onResult; }
  // The first call builds the band buttons from the "AgeGateAgeButton" template (sys::InvalidOperationException
  // when it is missing); later calls keep them.
  void SetAgeOptions(std::vector<std::string> options, const std::optional<std::string>& selectedOption);
  void Localize(ILocalization& localization) override;
  void Reset() override;

  const std::vector<stavo::Ref<AgeSelectButton>>& AgeCollectionButtons() const { return _ageCollectionButtons; }

  stavo::Ref<stavo::TextLabel> ageCollectionTitle;
  stavo::Ref<stavo::TextLabel> ageCollectionBody;
  stavo::Ref<stavo::TextLabel> ageCollectionInfo;
  stavo::Ref<stavo::TextLabel> ageCollectionPrivacyPolicy;
  stavo::Ref<stavo::SceneObject> ageCollectionButtonContainer;
  stavo::Ref<stavo::Button> ageCollectionButtonContinue;
  DialogRootViewController::Image logo;
  stavo::Ref<stavo::Image> logoImage;

 protected:
  void Awake() override;
  DialogRootViewController::Labels GetRegularFontObjects() const override {
    return {ageCollectionBody, ageCollectionInfo, ageCollectionPrivacyPolicy};
  }
  DialogRootViewController::Labels GetMediumFontObjects() const override { return {ageCollectionTitle}; }

 private:
  void BuildButtons();
  // None for an index past the bands.
  const std::string* BandAt(int index) const;
  void Pick(int index);
  void SelectButton(const stavo::Ref<AgeSelectButton>& button);
  void Continue();
  void UpdateContinueInteractable();
  void SetContinueInteractable(bool interactable);

  BandEvent _onOptionSelected;
  BandEvent _onResult;
  std::optional<std::vector<std::string>> _ageCollectionOptions;
  std::optional<int> _selectedOptionIndex;
  std::vector<stavo::Ref<AgeSelectButton>> _ageCollectionButtons;
  stavo::Ref<AgeSelectButton> _selectedButton;
};

}  // namespace TovelGames::Framework::Services::Compliance
