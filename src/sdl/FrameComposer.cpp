// SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/FrameComposer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace glimmer {

namespace {

int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

Box Footprint(const DrawCommand& command)
{
    const SDL_Rect& t = command.Target;
    return Box{t.x, t.y, Saturate(std::int64_t{t.x} + t.w), Saturate(std::int64_t{t.y} + t.h)};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Draws that one geometry call can carry: same picture, drawn the same way.
bool SameBatch(const DrawCommand& a, const DrawCommand& b)
{
    return a.Picture == b.Picture && a.Blend == b.Blend && a.Alpha == b.Alpha && a.Scale == b.Scale &&
           a.Shade == b.Shade;
}

// Where the draw hides whatever was drawn before it: all of it for a
// replacing draw, the opaque texels of a blended one at full intensity.
Box Cover(const DrawCommand& command)
{
    if (command.Blend != SDL_BLENDMODE_BLEND)
        return Footprint(command);
    const SDL_Rect& source = command.Source;
    const SDL_Rect& target = command.Target;
    Box texels = Intersection(command.Picture->OpaqueTexels(),
                              Box{source.x, source.y, source.x + source.w, source.y + source.h});
    if (command.Alpha != 255 || texels.Empty())
        return {};
    const bool scaled = source.w != target.w || source.h != target.h;
    if (scaled) // smooth filtering mixes in the next texel
        texels = Box{texels.Left + 1, texels.Top + 1, texels.Right - 1, texels.Bottom - 1};
    const double xScale = static_cast<double>(target.w) / source.w;
    const double yScale = static_cast<double>(target.h) / source.h;
    // Rounded inwards: only pixels wholly inside count.
    return Box{Saturate(target.x + static_cast<std::int64_t>(std::ceil((texels.Left - source.x) * xScale))),
               Saturate(target.y + static_cast<std::int64_t>(std::ceil((texels.Top - source.y) * yScale))),
               Saturate(target.x + static_cast<std::int64_t>(std::floor((texels.Right - source.x) * xScale))),
               Saturate(target.y + static_cast<std::int64_t>(std::floor((texels.Bottom - source.y) * yScale)))};
}

// Past this many changed draws, cutting out what hides them costs more than
// it saves.
constexpr std::size_t MostChanges = 1024;

// A few draws that come or go (a pair of cards taken off the board) move every
// later draw along the list; looking this far ahead finds where the two lists
// meet again, so the later draws do not all count as moved.
constexpr std::size_t LookAhead = 8;

// How many draws of the list from `from` on come before one equal to `draw`,
// within the look-ahead; 0 when none is.
std::size_t Skipped(const std::vector<DrawCommand>& list, std::size_t from, const DrawCommand& draw)
{
    for (std::size_t k = 1; k <= LookAhead && from + k < list.size(); ++k) {
        if (list[from + k] == draw)
            return k;
    }
    return 0;
}

// Where the overlay starts: the last draw that spans the whole screen without
// hiding it. 0 when there is none.
std::size_t OverlayStart(const std::vector<DrawCommand>& draws, const Box& screen)
{
    for (std::size_t i = draws.size(); i-- > 1;) {
        if (Intersection(Footprint(draws[i]), screen) == screen && Intersection(Cover(draws[i]), screen) != screen)
            return i;
    }
    return 0;
}

// Drawn unblended at its own size, a picture lands texel for texel.
bool PlainCopy(const DrawCommand& command)
{
    return command.Blend == SDL_BLENDMODE_NONE && command.Alpha == 255 && command.Shade == 255 &&
           command.Source.w == command.Target.w &&
           command.Source.h == command.Target.h && command.Picture->Get() != nullptr;
}

// A picture of one colour is drawn as that colour, its alpha scaled by the
// draw's as a texel's would be.
Uint8 ScaledAlpha(const SDL_Color& colour, Uint8 alpha)
{
    return static_cast<Uint8>((colour.a * alpha + 127) / 255);
}

// The alpha a veil of one colour lays over what is under it, when that colour
// is black (the dimming); -1 for any other overlay.
int BlackVeil(const DrawCommand& veil)
{
    const std::optional<SDL_Color>& colour = veil.Picture->SingleColour();
    if (!colour || colour->r != 0 || colour->g != 0 || colour->b != 0 || veil.Blend != SDL_BLENDMODE_BLEND)
        return -1;
    return ScaledAlpha(*colour, veil.Alpha);
}

// One opaque picture over the whole screen with little over it (a splash)
// costs the same drawn straight onto the back buffer as copied from a kept
// picture, and then needs no screen-sized texture at all.
bool DrawnStraight(const std::vector<DrawCommand>& draws, const Box& screen)
{
    if (draws.empty() || Intersection(Cover(draws.front()), screen) != screen)
        return false;
    std::int64_t over = 0;
    for (std::size_t i = 1; i < draws.size(); ++i)
        over += Intersection(Footprint(draws[i]), screen).Area();
    return over * 16 <= screen.Area();
}

} // namespace

bool DrawCommand::operator==(const DrawCommand& other) const
{
    return SameBatch(*this, other) && SameRect(Source, other.Source) && SameRect(Target, other.Target);
}

void FrameComposer::SetRenderer(SDL_Renderer* renderer)
{
    Pending.clear();
    Straight.clear();
    Frame = Canvas{};
    Layer = Canvas{};
    LayerShown = false;
    LastVeil = -1;
    VeilMoving = false;
    Copier.SetRenderer(renderer);
    Renderer = renderer;
}

bool FrameComposer::MakeCanvas(Canvas& canvas)
{
    const int width = Screen.Right;
    const int height = Screen.Bottom;
    if (canvas.Picture && canvas.Picture->TextureWidth() == width && canvas.Picture->TextureHeight() == height)
        return true;
    canvas = Canvas{};
    SDL_Texture* texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr)
        return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    canvas.Picture = std::make_shared<SpriteTexture>(texture, width, height, Screen);
    return true;
}

std::vector<Box> FrameComposer::ChangedBoxes(const Canvas& canvas, const std::vector<DrawCommand>& draws) const
{
    if (!canvas.Drawn)
        return {Screen};
    const std::vector<DrawCommand>& composed = canvas.Composed;
    // Draws are compared in order: a draw that moved, changed or came or went
    // marks where it was and where it is. Places count in both lists walked
    // together, so what is drawn later stays later.
    struct Change {
        Box Area;
        std::size_t Place;
    };
    std::vector<Change> changes;
    // Draws that stayed hide what changed under them (say, snow behind a card).
    std::vector<Change> covers;
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t place = 0;
    while (before < composed.size() || after < draws.size()) {
        const bool both = before < composed.size() && after < draws.size();
        if (both && composed[before] == draws[after]) {
            if (const Box cover = Cover(draws[after]); !cover.Empty())
                covers.push_back(Change{cover, place});
            ++before;
            ++after;
            ++place;
            continue;
        }
        std::size_t went = both ? Skipped(composed, before, draws[after]) : 0;
        std::size_t came = both && went == 0 ? Skipped(draws, after, composed[before]) : 0;
        if (went == 0 && came == 0) {
            went = before < composed.size() ? 1 : 0;
            came = after < draws.size() ? 1 : 0;
        }
        for (; went > 0; --went)
            changes.push_back(Change{Footprint(composed[before++]), place++});
        for (; came > 0; --came)
            changes.push_back(Change{Footprint(draws[after++]), place++});
    }
    if (changes.size() > MostChanges)
        return {Screen};
    std::vector<Box> changed;
    std::vector<Box> pieces;
    std::vector<Box> cut;
    for (const Change& change : changes) {
        pieces.assign(1, change.Area);
        for (const Change& cover : covers) {
            if (cover.Place < change.Place)
                continue;
            cut.clear();
            for (const Box& piece : pieces)
                Subtract(piece, cover.Area, cut);
            pieces.swap(cut);
        }
        changed.insert(changed.end(), pieces.begin(), pieces.end());
    }
    return changed;
}

bool FrameComposer::Compose()
{
    return Update(false) != Outcome::Failed;
}

FrameComposer::Outcome FrameComposer::Update(bool frameEnds)
{
    int width = 0;
    int height = 0;
    if (Renderer == nullptr || SDL_GetRendererOutputSize(Renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return Outcome::Failed;
    Screen = Box{0, 0, width, height};
    if (!MakeCanvas(Frame))
        return Outcome::Failed;
    if (Pending.empty() && Straight.empty() && Frame.Drawn)
        return Outcome::Kept; // nothing drawn yet: the last picture stands
    // The frame's draws become the ones the next frame is compared with;
    // mid-frame the list goes on growing, so it is copied.
    // A frame drawn straight is not in the picture: a grab before any draw gets its draws.
    std::vector<DrawCommand> draws = Pending.empty() ? Straight : frameEnds ? std::move(Pending) : Pending;
    const std::size_t overlay = OverlayStart(draws, Screen);
    if (overlay > 0) {
        const bool entering = !LayerShown;
        if (entering) {
            // The last frame showed nearly what now lies under the overlay, and
            // the overlay's last frame comes back, stale where that changed.
            std::swap(Frame, Layer);
            LayerShown = true;
        }
        const std::vector<Box> under =
            Bring(Layer, std::vector<DrawCommand>(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(overlay)),
                  {});
        if (!entering || MakeCanvas(Frame)) {
            std::vector<Box> more = std::exchange(Frame.Stale, {});
            more.insert(more.end(), under.begin(), under.end());
            const SDL_Rect whole{0, 0, width, height};
            DrawCommand layer{Layer.Picture, whole, whole, SDL_BLENDMODE_NONE, 255, SDL_ScaleModeNearest};
            const int veil = BlackVeil(draws[overlay]);
            // The second frame in a row whose veil changed: a fade.
            const bool fading = frameEnds && veil >= 0 && veil != LastVeil && VeilMoving;
            if (frameEnds) {
                VeilMoving = veil != LastVeil;
                LastVeil = veil;
            }
            if (fading) {
                // The kept frame would be composed whole and copied whole again
                // each frame: the layer, darkened as the veil would, goes straight
                // onto the back buffer with what lies over the veil. The kept
                // frame is brought up to date once the veil settles.
                Frame.Stale = DisjointCover(more, Screen);
                std::vector<DrawCommand> darkened;
                darkened.reserve(draws.size() - overlay);
                layer.Shade = static_cast<Uint8>(255 - veil);
                darkened.push_back(std::move(layer));
                darkened.insert(darkened.end(), draws.begin() + static_cast<std::ptrdiff_t>(overlay) + 1, draws.end());
                Paint(nullptr, darkened, {Screen});
                Straight = std::move(draws);
                return Outcome::Straight;
            }
            std::vector<DrawCommand> over;
            over.reserve(draws.size() - overlay + 1);
            over.push_back(std::move(layer));
            over.insert(over.end(), std::make_move_iterator(draws.begin() + static_cast<std::ptrdiff_t>(overlay)),
                        std::make_move_iterator(draws.end()));
            Bring(Frame, std::move(over), more);
            return Outcome::Kept;
        }
        // No picture for the frame: it is drawn over the board it held.
        std::swap(Frame, Layer);
        LayerShown = false;
    }
    if (frameEnds) {
        LastVeil = -1;
        VeilMoving = false;
    }
    if (LayerShown) {
        // The overlay went: the layer shows the board as the last frame had it.
        std::swap(Frame, Layer);
        LayerShown = false;
    }
    const std::vector<Box> changed = Bring(Frame, std::move(draws), {});
    // The overlay's kept frame shows the board as it was. Snow passes the same
    // places frame after frame: merged each frame, its trails stay a short
    // list, and half a second on the board does not yet cost a whole veil.
    if (!changed.empty()) {
        std::vector<Box>& stale = Layer.Stale;
        stale.insert(stale.end(), changed.begin(), changed.end());
        stale = DisjointCover(stale, Screen);
    }
    return Outcome::Kept;
}

std::vector<Box> FrameComposer::Bring(Canvas& canvas, std::vector<DrawCommand>&& draws, const std::vector<Box>& more)
{
    std::vector<Box> changed = ChangedBoxes(canvas, draws);
    changed.insert(changed.end(), more.begin(), more.end());
    std::vector<Box> damage;
    if (!changed.empty()) {
        damage = DisjointCover(changed, Screen);
        SDL_SetRenderTarget(Renderer, canvas.Picture->Get());
        Paint(&canvas, draws, damage);
        SDL_SetRenderTarget(Renderer, nullptr);
    }
    canvas.Composed = std::move(draws);
    canvas.Drawn = true;
    return damage;
}

void FrameComposer::Paint(Canvas* canvas, const std::vector<DrawCommand>& draws, const std::vector<Box>& damage)
{
    if (damage.empty())
        return;
    // Each redrawn area starts black, as a cleared screen would, but for what
    // the first draw replaces anyway.
    const Box first = draws.empty() ? Box{} : Cover(draws.front());
    std::vector<Box> bare;
    for (const Box& box : damage)
        Subtract(box, first, bare);
    if (!bare.empty()) {
        std::vector<SDL_Rect> areas;
        areas.reserve(bare.size());
        for (const Box& box : bare)
            areas.push_back(SDL_Rect{box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top});
        SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderFillRects(Renderer, areas.data(), static_cast<int>(areas.size()));
    }
    const DrawCommand* batched = nullptr;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const DrawCommand& command = draws[i];
        if (canvas != nullptr && PlainCopy(command)) {
            if (batched != nullptr)
                Flush(*batched);
            batched = nullptr;
            if (CopyPieces(*canvas, command, damage))
                continue;
        }
        AddPieces(command, damage);
        batched = &command;
        if (i + 1 == draws.size() || !SameBatch(command, draws[i + 1])) {
            Flush(command);
            batched = nullptr;
        }
    }
}

bool FrameComposer::CopyPieces(Canvas& canvas, const DrawCommand& command, const std::vector<Box>& damage)
{
    const Box whole = Footprint(command);
    for (const Box& area : damage) {
        const Box piece = Intersection(whole, area);
        if (piece.Empty())
            continue;
        const int dx = command.Source.x - command.Target.x;
        const int dy = command.Source.y - command.Target.y;
        const Box from{piece.Left + dx, piece.Top + dy, piece.Right + dx, piece.Bottom + dy};
        // Pieces copied before a refusal are drawn again over themselves.
        if (!Copier.Copy(*command.Picture, from, *canvas.Picture, piece.Left, piece.Top))
            return false;
    }
    return true;
}

void FrameComposer::AddPieces(const DrawCommand& command, const std::vector<Box>& damage)
{
    const Box whole = Footprint(command);
    const SDL_Rect& source = command.Source;
    const SDL_Rect& target = command.Target;
    const double textureWidth = command.Picture->TextureWidth();
    const double textureHeight = command.Picture->TextureHeight();
    // Texture coordinates follow the screen position linearly, so a piece
    // samples exactly where the whole draw would have.
    const auto u = [&](int x) {
        return static_cast<float>((source.x + (static_cast<double>(x) - target.x) * source.w / target.w) / textureWidth);
    };
    const auto v = [&](int y) {
        return static_cast<float>((source.y + (static_cast<double>(y) - target.y) * source.h / target.h) / textureHeight);
    };
    SDL_Color tint{command.Shade, command.Shade, command.Shade, command.Alpha};
    if (const std::optional<SDL_Color>& colour = command.Picture->SingleColour())
        tint = SDL_Color{colour->r, colour->g, colour->b, ScaledAlpha(*colour, command.Alpha)};
    for (const Box& area : damage) {
        const Box piece = Intersection(whole, area);
        if (piece.Empty())
            continue;
        const int first = static_cast<int>(Vertices.size());
        const float left = static_cast<float>(piece.Left);
        const float top = static_cast<float>(piece.Top);
        const float right = static_cast<float>(piece.Right);
        const float bottom = static_cast<float>(piece.Bottom);
        Vertices.push_back(SDL_Vertex{{left, top}, tint, {u(piece.Left), v(piece.Top)}});
        Vertices.push_back(SDL_Vertex{{right, top}, tint, {u(piece.Right), v(piece.Top)}});
        Vertices.push_back(SDL_Vertex{{right, bottom}, tint, {u(piece.Right), v(piece.Bottom)}});
        Vertices.push_back(SDL_Vertex{{left, bottom}, tint, {u(piece.Left), v(piece.Bottom)}});
        for (const int corner : {0, 1, 2, 0, 2, 3})
            Indices.push_back(first + corner);
    }
}

void FrameComposer::Flush(const DrawCommand& command)
{
    if (Vertices.empty())
        return;
    SDL_Texture* texture = command.Picture->Get();
    if (texture != nullptr) {
        command.Picture->UseScale(Renderer, command.Scale);
        SDL_SetTextureBlendMode(texture, command.Blend);
    } else {
        SDL_SetRenderDrawBlendMode(Renderer, command.Blend);
    }
    SDL_RenderGeometry(Renderer, texture, Vertices.data(), static_cast<int>(Vertices.size()), Indices.data(),
                       static_cast<int>(Indices.size()));
    Vertices.clear();
    Indices.clear();
}

void FrameComposer::Show()
{
    if (Renderer == nullptr)
        return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer, &width, &height);
    const Box screen{0, 0, width, height};
    // A frame without draws shows the last one again.
    if (Pending.empty())
        Pending.swap(Straight);
    // What the last straight frame held (a splash, say) goes before any new
    // picture is made for this one.
    Straight.clear();
    // Before anything is drawn the screen is black, and needs no picture.
    const bool blank = Pending.empty() && !Frame.Drawn;
    if (blank || DrawnStraight(Pending, screen)) {
        // The kept pictures stay as they are: they still show what they
        // showed, and making them again would cost more than the frame.
        Paint(nullptr, Pending, {screen});
        Straight = std::move(Pending);
    } else if (const Outcome outcome = Update(true); outcome == Outcome::Kept) {
        SDL_RenderCopy(Renderer, Frame.Picture->Get(), nullptr, nullptr);
    } else if (outcome == Outcome::Failed) {
        // No texture to keep the picture in: the frame is drawn whole, straight
        // onto the back buffer.
        Paint(nullptr, Pending, {screen});
        Straight = std::move(Pending);
    }
    Pending.clear();
}

bool FrameComposer::Read(const SDL_Rect& area, void* pixels, int pitch)
{
    if (!Frame.Drawn)
        return false;
    SDL_SetRenderTarget(Renderer, Frame.Picture->Get());
    const bool read = SDL_RenderReadPixels(Renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    SDL_SetRenderTarget(Renderer, nullptr);
    return read;
}

} // namespace glimmer
