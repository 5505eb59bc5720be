#pragma once

#include "engine/core/core.h"

namespace encerrado {

class Button;

/// The terms, asked once on the first start. A decline quits, and quits again at every later start.
class TermsAgreement : public Component {
public:
  Ref<Object> agreementPanel;
  Ref<Button> agreeButton;
  Ref<Button> declineButton;

  void on_start() override;

private:
  void agree();
  void decline();
};

}  // namespace encerrado
