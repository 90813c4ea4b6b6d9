// The display's browser side: each frame goes onto the page's canvas, which the page
// scales to fit with the aspect kept and pixels crisp. The browser decides about full
// screen: the page asks for it with the click that starts the program.
#include <emscripten.h>

#include "display/presenter.h"

// The page keeps the canvas; there is nothing to hold here.
struct VornGFX::Presenter::Backend {};

VornGFX::Presenter::Presenter(int width, int height, bool /*fullScreen*/) {
  EM_ASM({ Module.page.openCanvas($0, $1); }, width, height);
}

VornGFX::Presenter::~Presenter() = default;

void VornGFX::Presenter::Present(const IDirectDrawSurface7& frame) {
  EM_ASM({ Module.page.present($0, $1, $2, $3); }, frame.bits, frame.width, frame.height, frame.pitch);
}
