/*
 * Declares, in the uia namespace, the automation object, elements, text patterns and text ranges
 * as classes of pure virtual STDMETHODCALLTYPE methods, so that a COM pointer obtained at run time
 * can be called through them directly. Each class numbers its table from IUnknown's three slots
 * on, and a derived interface continues its base's numbering: IUIAutomation2 starts after
 * IUIAutomation's slot 57, and IUIAutomationTextPattern2 after IUIAutomationTextPattern's slot 8.
 * The CLSIDs and IIDs select the object and the interface, and UIA_TextPattern2Id names the
 * pattern an element is asked for. Nothing here has a body, so the header adds no code of its own.
 */
#pragma once

// The UI Automation client interfaces the program calls, which the mingw-w64 headers lack: their
// <uiautomationclient.h> holds the type library's identifier and no interface. The objects come
// from CoCreateInstance at run time and every call goes through its slot in the object's table of
// methods, so each interface declares all its methods in the documented order. Slots the program
// does not call keep their place in the table under their documented names, some with simpler
// parameters of the same size: enumerations as int, and interfaces the program never touches as
// incomplete types or IUnknown. This header takes the place of <uiautomationclient.h>, which
// makes the pattern identifiers macros, so a file includes one or the other.

#include <windows.h>

// Their declarations build on those of windows.h.
#include <oleauto.h>
#include <unknwn.h>

namespace vellora::win32::uia {

using PATTERNID = int;
using PROPERTYID = int;
using EVENTID = int;
using CONTROLTYPEID = int;
using TEXTATTRIBUTEID = int;
using UIA_HWND = void*;

// Passed with IID_IUIAutomationTextPattern2 to GetCurrentPatternAs; as a typed constant rather
// than a macro it stays inside the uia namespace.
inline constexpr PATTERNID UIA_TextPattern2Id = 10024;

// These values cross the call as plain integers, so each must equal the system's;
// ExpandToEnclosingUnit(TextUnit_Line), for example, sends 3, and a shifted value would make the
// control act on a different unit without any error.
enum TextUnit {
  TextUnit_Character = 0,
  TextUnit_Format = 1,
  TextUnit_Word = 2,
  TextUnit_Line = 3,
  TextUnit_Paragraph = 4,
  TextUnit_Page = 5,
  TextUnit_Document = 6,
};

// CompareEndpoints, MoveEndpointByUnit and MoveEndpointByRange take these values, so Start must
// stay 0 and End 1; swapped, they would compare or move the other end of a range.
enum TextPatternRangeEndpoint {
  TextPatternRangeEndpoint_Start = 0,
  TextPatternRangeEndpoint_End = 1,
};

// The automation object: CUIAutomation8 gives IUIAutomation2 and later, CUIAutomation only
// IUIAutomation.
inline constexpr GUID CLSID_CUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
// IUIAutomation2 derives from IUIAutomation, so an object made from either class can be called
// through IUIAutomation; only slots 58 to 63 need an object made from this one.
inline constexpr GUID CLSID_CUIAutomation8 = {
    0xe22ad333, 0xb25f, 0x460c, {0x83, 0xd0, 0x05, 0x81, 0x10, 0x73, 0x95, 0xc9}};

// CoCreateInstance and QueryInterface compare each IID with the interfaces the object implements,
// so it must match the interface's identifier exactly; otherwise the request fails with
// E_NOINTERFACE and no pointer comes back, rather than a table laid out differently from these
// declarations.
inline constexpr IID IID_IUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
inline constexpr IID IID_IUIAutomation2 = {
    0x34723aff, 0x0c9d, 0x49d0, {0x98, 0x96, 0x7a, 0xb5, 0x2d, 0xf8, 0xcd, 0x8a}};
inline constexpr IID IID_IUIAutomationElement = {
    0xd22108aa, 0x8ac5, 0x49a5, {0x83, 0x7b, 0x37, 0xbb, 0xb3, 0xd7, 0x59, 0x1e}};
inline constexpr IID IID_IUIAutomationTextPattern = {
    0x32eba289, 0x3583, 0x42c9, {0x9c, 0x59, 0x3b, 0x6d, 0x9a, 0x1e, 0x9b, 0x6a}};
inline constexpr IID IID_IUIAutomationTextPattern2 = {
    0x506a921a, 0xfcc9, 0x409f, {0xb2, 0x3b, 0x37, 0xeb, 0x74, 0x10, 0x68, 0x72}};
inline constexpr IID IID_IUIAutomationTextRange = {
    0xa543cc6a, 0xf4ae, 0x494b, {0x82, 0x39, 0xc8, 0x14, 0x48, 0x11, 0x87, 0xa8}};

// Interfaces that appear only in slots the program does not call.
struct IUIAutomationCacheRequest;
// Only pointers to these types appear in the tables, and every object pointer has the same size,
// so leaving them incomplete keeps each slot's position and arguments as in the full interface;
// nothing can be called on them here.
struct IUIAutomationCondition;
struct IUIAutomationElementArray;
struct IUIAutomationEventHandler;
struct IUIAutomationFocusChangedEventHandler;
struct IUIAutomationPropertyChangedEventHandler;
struct IUIAutomationProxyFactory;
struct IUIAutomationProxyFactoryEntry;
struct IUIAutomationProxyFactoryMapping;
struct IUIAutomationStructureChangedEventHandler;
struct IUIAutomationTextRangeArray;
struct IUIAutomationTreeWalker;

// Declared ahead because the text range's GetEnclosingElement and the text patterns'
// RangeFromChild and RangeFromAnnotation name it before its full declaration below.
struct IUIAutomationElement;

// Slots 3 to 20, after IUnknown's three.
struct IUIAutomationTextRange : public IUnknown {
  // Slot 3; each declaration takes the slot after the one before it, so GetText, the tenth here,
  // is slot 12. Removing, reordering or adding a declaration would shift every later method and
  // send calls to the wrong function.
  virtual HRESULT STDMETHODCALLTYPE Clone(IUIAutomationTextRange** clonedRange) = 0;
  virtual HRESULT STDMETHODCALLTYPE Compare(IUIAutomationTextRange* range, BOOL* areSame) = 0;
  virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(TextPatternRangeEndpoint srcEndPoint,
                                                     IUIAutomationTextRange* range,
                                                     TextPatternRangeEndpoint targetEndPoint,
                                                     int* compValue) = 0;
  virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(TextUnit textUnit) = 0;
  // The VARIANT goes by value, so the whole structure is passed on the call; declaring it as a
  // pointer would change the arguments the callee reads.
  virtual HRESULT STDMETHODCALLTYPE FindAttribute(TEXTATTRIBUTEID attr, VARIANT val, BOOL backward,
                                                  IUIAutomationTextRange** found) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindText(BSTR text, BOOL backward, BOOL ignoreCase,
                                             IUIAutomationTextRange** found) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(TEXTATTRIBUTEID attr, VARIANT* value) = 0;
  // A safe array of doubles, four for each line: left, top, width and height.
  virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** boundingRects) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  GetEnclosingElement(IUIAutomationElement** enclosingElement) = 0;
  // Slot 12. The text comes back as a BSTR that the caller owns and frees with SysFreeString; a
  // maxLength of -1 asks for the whole range, while a positive value caps the count of characters
  // returned.
  virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) = 0;
  // Slot 13. moved receives how many units the range actually moved, which falls short of count at
  // the start or end of the document, and is negative when count is.
  virtual HRESULT STDMETHODCALLTYPE Move(TextUnit unit, int count, int* moved) = 0;
  virtual HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(TextPatternRangeEndpoint endpoint,
                                                       TextUnit unit, int count, int* moved) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  MoveEndpointByRange(TextPatternRangeEndpoint srcEndPoint, IUIAutomationTextRange* range,
                      TextPatternRangeEndpoint targetEndPoint) = 0;
  virtual HRESULT STDMETHODCALLTYPE Select() = 0;
  virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
  virtual HRESULT STDMETHODCALLTYPE ScrollIntoView(BOOL alignToTop) = 0;
  // Slot 20, the last of the range's table.
  virtual HRESULT STDMETHODCALLTYPE GetChildren(IUIAutomationElementArray** children) = 0;
};

// Slots 3 to 8.
struct IUIAutomationTextPattern : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(POINT pt, IUIAutomationTextRange** range) = 0;
  virtual HRESULT STDMETHODCALLTYPE RangeFromChild(IUIAutomationElement* child,
                                                   IUIAutomationTextRange** range) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSelection(IUIAutomationTextRangeArray** ranges) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(IUIAutomationTextRangeArray** ranges) = 0;
  // Slot 7: a range over the whole text, which can then be moved or expanded to narrower units.
  virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(IUIAutomationTextRange** range) = 0;
  // A SupportedTextSelection value.
  virtual HRESULT STDMETHODCALLTYPE get_SupportedTextSelection(int* supportedTextSelection) = 0;
};

// Slots 9 and 10.
struct IUIAutomationTextPattern2 : public IUIAutomationTextPattern {
  // Slot 9. It is declared before GetCaretRange whether called or not, since the second version's
  // two slots follow the first version's six in this order; without it GetCaretRange would land in
  // slot 9, where the object keeps RangeFromAnnotation.
  virtual HRESULT STDMETHODCALLTYPE RangeFromAnnotation(IUIAutomationElement* annotation,
                                                        IUIAutomationTextRange** range) = 0;
  // A range of no length at the control's caret; isActive tells whether the control has the
  // keyboard focus.
  virtual HRESULT STDMETHODCALLTYPE GetCaretRange(BOOL* isActive,
                                                  IUIAutomationTextRange** range) = 0;
};

// Slots 3 to 84. The int parameters named scope are TreeScope values; get_CurrentOrientation and
// get_CachedOrientation give OrientationType values.
struct IUIAutomationElement : public IUnknown {
  // Slot 3. The element's table runs in four groups: seventeen general methods in slots 3 to 19,
  // thirty-two current getters from slot 20, the same thirty-two cached getters from slot 52, and
  // GetClickablePoint alone at slot 84.
  virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** runtimeId) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindFirst(int scope, IUIAutomationCondition* condition,
                                              IUIAutomationElement** found) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, IUIAutomationCondition* condition,
                                            IUIAutomationElementArray** found) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int scope,
                                                        IUIAutomationCondition* condition,
                                                        IUIAutomationCacheRequest* cacheRequest,
                                                        IUIAutomationElement** found) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int scope, IUIAutomationCondition* condition,
                                                      IUIAutomationCacheRequest* cacheRequest,
                                                      IUIAutomationElementArray** found) = 0;
  virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(IUIAutomationCacheRequest* cacheRequest,
                                                      IUIAutomationElement** updatedElement) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(PROPERTYID propertyId,
                                                            VARIANT* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(PROPERTYID propertyId,
                                                              BOOL ignoreDefaultValue,
                                                              VARIANT* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValue(PROPERTYID propertyId,
                                                           VARIANT* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCachedPropertyValueEx(PROPERTYID propertyId,
                                                             BOOL ignoreDefaultValue,
                                                             VARIANT* retVal) = 0;
  // Slot 14. With UIA_TextPattern2Id and IID_IUIAutomationTextPattern2 it returns the pattern
  // already queried for that interface, so patternObject can be used as an
  // IUIAutomationTextPattern2*. An element without the pattern can answer with success and a null
  // pointer, so success alone does not mean that a pattern came back.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(PATTERNID patternId, REFIID riid,
                                                        void** patternObject) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCachedPatternAs(PATTERNID patternId, REFIID riid,
                                                       void** patternObject) = 0;
  // Slot 16. Unlike GetCurrentPatternAs, it gives the pattern as IUnknown, which still has to be
  // queried for the interface wanted.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentPattern(PATTERNID patternId,
                                                      IUnknown** patternObject) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCachedPattern(PATTERNID patternId,
                                                     IUnknown** patternObject) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCachedParent(IUIAutomationElement** parent) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCachedChildren(IUIAutomationElementArray** children) = 0;

  // Slot 20, the first of thirty-two getters, ending with get_CurrentProviderDescription at slot
  // 51, that ask the element's provider each time they are called.
  virtual HRESULT STDMETHODCALLTYPE get_CurrentProcessId(int* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentControlType(CONTROLTYPEID* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentLocalizedControlType(BSTR* retVal) = 0;
  // Slot 23. The name comes back as a BSTR owned by the caller, as do the values of the other BSTR
  // getters in both groups.
  virtual HRESULT STDMETHODCALLTYPE get_CurrentName(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentAcceleratorKey(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentAccessKey(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentHasKeyboardFocus(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsKeyboardFocusable(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsEnabled(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentAutomationId(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentClassName(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentHelpText(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentCulture(int* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsControlElement(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsContentElement(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsPassword(BOOL* retVal) = 0;
  // Slot 36. UIA_HWND is void*, the same size as HWND, so the handle arrives through the pointer
  // unchanged.
  virtual HRESULT STDMETHODCALLTYPE get_CurrentNativeWindowHandle(UIA_HWND* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentItemType(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsOffscreen(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentOrientation(int* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentFrameworkId(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsRequiredForForm(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentItemStatus(BSTR* retVal) = 0;
  // Slot 43. The rectangle is in screen pixels and is written into the caller's RECT.
  virtual HRESULT STDMETHODCALLTYPE get_CurrentBoundingRectangle(RECT* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentLabeledBy(IUIAutomationElement** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentAriaRole(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentAriaProperties(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentIsDataValidForForm(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  get_CurrentControllerFor(IUIAutomationElementArray** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentDescribedBy(IUIAutomationElementArray** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentFlowsTo(IUIAutomationElementArray** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CurrentProviderDescription(BSTR* retVal) = 0;

  // Slot 52: the cached getters repeat the current ones in the same order, each thirty-two slots
  // later, so get_CachedName at slot 55 mirrors get_CurrentName at slot 23. They read values
  // fetched earlier by a BuildCache call instead of asking the provider.
  virtual HRESULT STDMETHODCALLTYPE get_CachedProcessId(int* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedControlType(CONTROLTYPEID* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedLocalizedControlType(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedName(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedAcceleratorKey(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedAccessKey(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedHasKeyboardFocus(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsKeyboardFocusable(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsEnabled(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedAutomationId(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedClassName(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedHelpText(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedCulture(int* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsControlElement(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsContentElement(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsPassword(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedNativeWindowHandle(UIA_HWND* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedItemType(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsOffscreen(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedOrientation(int* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedFrameworkId(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsRequiredForForm(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedItemStatus(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedBoundingRectangle(RECT* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedLabeledBy(IUIAutomationElement** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedAriaRole(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedAriaProperties(BSTR* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedIsDataValidForForm(BOOL* retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedControllerFor(IUIAutomationElementArray** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedDescribedBy(IUIAutomationElementArray** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedFlowsTo(IUIAutomationElementArray** retVal) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CachedProviderDescription(BSTR* retVal) = 0;

  // Slot 84, the last of the element's table. gotClickable tells whether the point is valid; a
  // success code alone does not.
  virtual HRESULT STDMETHODCALLTYPE GetClickablePoint(POINT* clickable, BOOL* gotClickable) = 0;
};

// Slots 3 to 57. The int parameters named scope are TreeScope values, flags a
// PropertyConditionFlags value; accessible is an IAccessible.
struct IUIAutomation : public IUnknown {
  // Slot 3. IUIAutomation's table has no groups: its fifty-five methods follow in order up to
  // ElementFromIAccessibleBuildCache at slot 57, so GetFocusedElement, the sixth here, sits at
  // slot 8.
  virtual HRESULT STDMETHODCALLTYPE CompareElements(IUIAutomationElement* el1,
                                                    IUIAutomationElement* el2, BOOL* areSame) = 0;
  virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(SAFEARRAY* runtimeId1, SAFEARRAY* runtimeId2,
                                                      BOOL* areSame) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement** root) = 0;
  // Slot 6. Because UIA_HWND is void*, an HWND converts to it implicitly, as any object pointer
  // does.
  virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(UIA_HWND hwnd,
                                                      IUIAutomationElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT pt, IUIAutomationElement** element) = 0;
  // Slot 8. Gives the element that has the keyboard focus anywhere on the desktop, not only in
  // this process; the caller releases it.
  virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(IUIAutomationElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(
      IUIAutomationCacheRequest* cacheRequest, IUIAutomationElement** root) = 0;
  virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(
      UIA_HWND hwnd, IUIAutomationCacheRequest* cacheRequest, IUIAutomationElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(
      POINT pt, IUIAutomationCacheRequest* cacheRequest, IUIAutomationElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(
      IUIAutomationCacheRequest* cacheRequest, IUIAutomationElement** element) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(IUIAutomationCondition* pCondition,
                                                     IUIAutomationTreeWalker** walker) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(IUIAutomationTreeWalker** walker) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(IUIAutomationTreeWalker** walker) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(IUIAutomationTreeWalker** walker) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition(IUIAutomationCondition** condition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  get_ControlViewCondition(IUIAutomationCondition** condition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  get_ContentViewCondition(IUIAutomationCondition** condition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateCacheRequest(IUIAutomationCacheRequest** cacheRequest) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateFalseCondition(IUIAutomationCondition** newCondition) = 0;
  // Slot 23. The value goes as a VARIANT by value, as in FindAttribute; the Ex form at slot 24
  // adds the int flags before the out pointer.
  virtual HRESULT STDMETHODCALLTYPE CreatePropertyCondition(
      PROPERTYID propertyId, VARIANT value, IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreatePropertyConditionEx(
      PROPERTYID propertyId, VARIANT value, int flags, IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateAndCondition(IUIAutomationCondition* condition1,
                                                       IUIAutomationCondition* condition2,
                                                       IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateAndConditionFromArray(SAFEARRAY* conditions, IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateAndConditionFromNativeArray(IUIAutomationCondition** conditions, int conditionCount,
                                    IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateOrCondition(IUIAutomationCondition* condition1,
                                                      IUIAutomationCondition* condition2,
                                                      IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateOrConditionFromArray(SAFEARRAY* conditions, IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateOrConditionFromNativeArray(IUIAutomationCondition** conditions, int conditionCount,
                                   IUIAutomationCondition** newCondition) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateNotCondition(IUIAutomationCondition* condition,
                                                       IUIAutomationCondition** newCondition) = 0;
  // Slot 32, the first of ten slots that add and remove event handlers, ending with
  // RemoveAllEventHandlers at slot 41.
  virtual HRESULT STDMETHODCALLTYPE AddAutomationEventHandler(
      EVENTID eventId, IUIAutomationElement* element, int scope,
      IUIAutomationCacheRequest* cacheRequest, IUIAutomationEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAutomationEventHandler(
      EVENTID eventId, IUIAutomationElement* element, IUIAutomationEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandlerNativeArray(
      IUIAutomationElement* element, int scope, IUIAutomationCacheRequest* cacheRequest,
      IUIAutomationPropertyChangedEventHandler* handler, PROPERTYID* propertyArray,
      int propertyCount) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandler(
      IUIAutomationElement* element, int scope, IUIAutomationCacheRequest* cacheRequest,
      IUIAutomationPropertyChangedEventHandler* handler, SAFEARRAY* propertyArray) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemovePropertyChangedEventHandler(
      IUIAutomationElement* element, IUIAutomationPropertyChangedEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddStructureChangedEventHandler(
      IUIAutomationElement* element, int scope, IUIAutomationCacheRequest* cacheRequest,
      IUIAutomationStructureChangedEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveStructureChangedEventHandler(
      IUIAutomationElement* element, IUIAutomationStructureChangedEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddFocusChangedEventHandler(
      IUIAutomationCacheRequest* cacheRequest, IUIAutomationFocusChangedEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  RemoveFocusChangedEventHandler(IUIAutomationFocusChangedEventHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveAllEventHandlers() = 0;
  virtual HRESULT STDMETHODCALLTYPE IntNativeArrayToSafeArray(int* array, int arrayCount,
                                                              SAFEARRAY** safeArray) = 0;
  virtual HRESULT STDMETHODCALLTYPE IntSafeArrayToNativeArray(SAFEARRAY* intArray, int** array,
                                                              int* arrayCount) = 0;
  virtual HRESULT STDMETHODCALLTYPE RectToVariant(RECT rc, VARIANT* var) = 0;
  virtual HRESULT STDMETHODCALLTYPE VariantToRect(VARIANT var, RECT* rc) = 0;
  virtual HRESULT STDMETHODCALLTYPE SafeArrayToRectNativeArray(SAFEARRAY* rects, RECT** rectArray,
                                                               int* rectArrayCount) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateProxyFactoryEntry(
      IUIAutomationProxyFactory* factory, IUIAutomationProxyFactoryEntry** factoryEntry) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  get_ProxyFactoryMapping(IUIAutomationProxyFactoryMapping** factoryMapping) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPropertyProgrammaticName(PROPERTYID property,
                                                                BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPatternProgrammaticName(PATTERNID pattern, BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE PollForPotentialSupportedPatterns(
      IUIAutomationElement* pElement, SAFEARRAY** patternIds, SAFEARRAY** patternNames) = 0;
  virtual HRESULT STDMETHODCALLTYPE PollForPotentialSupportedProperties(
      IUIAutomationElement* pElement, SAFEARRAY** propertyIds, SAFEARRAY** propertyNames) = 0;
  virtual HRESULT STDMETHODCALLTYPE CheckNotSupported(VARIANT value, BOOL* isNotSupported) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ReservedNotSupportedValue(IUnknown** notSupportedValue) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  get_ReservedMixedAttributeValue(IUnknown** mixedAttributeValue) = 0;
  // Slot 56. The IAccessible goes as an IUnknown*, a pointer of the same size, so the slot's
  // arguments are unchanged; a childId of 0 names the object itself.
  virtual HRESULT STDMETHODCALLTYPE ElementFromIAccessible(IUnknown* accessible, int childId,
                                                           IUIAutomationElement** element) = 0;
  // Slot 57, the last of the first version; IUIAutomation2 numbers its slots from 58, right after
  // this one.
  virtual HRESULT STDMETHODCALLTYPE ElementFromIAccessibleBuildCache(
      IUnknown* accessible, int childId, IUIAutomationCacheRequest* cacheRequest,
      IUIAutomationElement** element) = 0;
};

// Slots 58 to 63. The timeouts are in milliseconds.
struct IUIAutomation2 : public IUIAutomation {
  // Slot 58. A pointer to this interface comes only from a request for IID_IUIAutomation2, which
  // succeeds only on an object whose table has these six slots.
  virtual HRESULT STDMETHODCALLTYPE get_AutoSetFocus(BOOL* autoSetFocus) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AutoSetFocus(BOOL autoSetFocus) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ConnectionTimeout(DWORD* timeout) = 0;
  // Slot 61; the connection timeout and, at slot 63, the transaction timeout are set separately.
  virtual HRESULT STDMETHODCALLTYPE put_ConnectionTimeout(DWORD timeout) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TransactionTimeout(DWORD* timeout) = 0;
  // Slot 63, where the second version's table ends.
  virtual HRESULT STDMETHODCALLTYPE put_TransactionTimeout(DWORD timeout) = 0;
};

}  // namespace vellora::win32::uia
