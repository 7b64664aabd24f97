// The loudspeaker-DLL interface of Kestrune: the 55 functions EASE calls. Every argument is
// 32 bits wide on 32-bit Windows (an integer, a float or a pointer into the caller's memory);
// the functions use the standard Windows calling convention there and plain C linkage elsewhere.
#pragma once

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
// __stdcall has the called function pop its own arguments, so the host and the plug-in must agree
// on it exactly; a mismatch leaves the stack pointer off after each call. Win64 and other
// platforms have a single convention, so the macro is empty there.
#define KESTRUNE_CALL __stdcall
#else
#define KESTRUNE_CALL
#endif

#if defined(_WIN32)
#define KESTRUNE_API
#else
// Default visibility keeps each declared function exported from the shared object even when the
// build hides symbols by default; on Windows the macro adds nothing to the declarations.
#define KESTRUNE_API __attribute__((visibility("default")))
#endif

// The host's vertex record (20 bytes): the plug-in writes the flag and x, y, z only.
struct CabinetVertex {
  // Each field is a fixed-width four-byte type, so the record has no padding and the same 20-byte
  // layout on 32-bit and 64-bit builds.
  std::int32_t flag;
  float x;
  float y;
  float z;
  // Left unwritten by the plug-in, so it keeps whatever the host's array held before the call.
  std::uint32_t reserved;
};

// The host's edge record (16 bytes): the plug-in writes the first three words only.
struct CabinetEdge {
  // Three 32-bit integers and a reserved word with no padding; the fixed widths keep the 16-byte
  // size on every build.
  std::int32_t kind;
  std::int32_t first;
  std::int32_t second;
  // Like the vertex's reserved word, this keeps the host's own contents.
  std::uint32_t reserved;
};

// The host steps through these arrays with its own stride, so vertex i starts at byte 20 × i and
// edge i at byte 16 × i; a changed or added field fails to compile here instead of shifting every
// element after the first.
static_assert(sizeof(CabinetVertex) == 20 && sizeof(CabinetEdge) == 16);

// Every export by name, for tables that must list them all (the host resolves each one).
#define KESTRUNE_EXPORTS(X)                                                                                            \
  X(DLLVersion)                                                                                                        \
  X(DLLGetCaps)                                                                                                        \
  X(DLLClass)                                                                                                          \
  X(DLLGetComponents)                                                                                                  \
  X(DLLGetName)                                                                                                        \
  X(DLLGetManufacturer)                                                                                                \
  X(DLLGetSymmetry)                                                                                                    \
  X(DLLGetValidBands)                                                                                                  \
  X(DLLGetDirectivity)                                                                                                 \
  X(DLLGetSensitivity)                                                                                                 \
  X(DLLGetMaxPower)                                                                                                    \
  X(DLLGetImpedance)                                                                                                   \
  X(DLLGetFlag)                                                                                                        \
  X(DLLSetFlag)                                                                                                        \
  X(CI_GetFreeID)                                                                                                      \
  X(CI_MakeCurrent)                                                                                                    \
  X(CI_Release)                                                                                                        \
  X(CI_SetLspkPosition3fv)                                                                                             \
  X(CI_SetLspkAngles3fv)                                                                                               \
  X(CI_SetSeatPosition3fv)                                                                                             \
  X(CI_SetSeatAngles3fv)                                                                                               \
  X(CI_GetDistance)                                                                                                    \
  X(CI_GetCompDistance)                                                                                                \
  X(CI_GetCompPosition3fv)                                                                                             \
  X(CI_GetCompAngles3fv)                                                                                               \
  X(CI_GetCompSPL1m)                                                                                                   \
  X(CI_GetCompDirectivity)                                                                                             \
  X(CI_GetPulse)                                                                                                       \
  X(CI_GetPulses)                                                                                                      \
  X(CI_GetCompFR)                                                                                                      \
  X(CS_GetSymmetry)                                                                                                    \
  X(CS_GetVertexNumber)                                                                                                \
  X(CS_GetVertexArray)                                                                                                 \
  X(CS_GetEdgeNumber)                                                                                                  \
  X(CS_GetEdgeArray)                                                                                                   \
  X(IP_GetNumber)                                                                                                      \
  X(IP_GetID)                                                                                                          \
  X(IP_GetType)                                                                                                        \
  X(IP_GetLabel)                                                                                                       \
  X(IP_GetDefault)                                                                                                     \
  X(IP_GetMinimum)                                                                                                     \
  X(IP_GetMaximum)                                                                                                     \
  X(IP_SetValue)                                                                                                       \
  X(IP_GetFilterDef)                                                                                                   \
  X(IP_GetFilterMin)                                                                                                   \
  X(IP_GetFilterMax)                                                                                                   \
  X(IP_SetFilter)                                                                                                      \
  X(RP_GetNumber)                                                                                                      \
  X(RP_GetID)                                                                                                          \
  X(RP_GetType)                                                                                                        \
  X(RP_GetLabel)                                                                                                       \
  X(RP_GetDefault)                                                                                                     \
  X(RP_GetMinimum)                                                                                                     \
  X(RP_GetMaximum)                                                                                                     \
  X(RP_SetValue)

extern "C" {

// Description of the loudspeaker type.
KESTRUNE_API int KESTRUNE_CALL DLLVersion();
// Every function in this block returns int except CI_GetDistance and CI_GetCompDistance, which
// return a float value directly.
KESTRUNE_API int KESTRUNE_CALL DLLGetCaps(int capability);
KESTRUNE_API int KESTRUNE_CALL DLLClass();
KESTRUNE_API int KESTRUNE_CALL DLLGetComponents();
// The caller passes the place for a pointer rather than a buffer, so no length is exchanged; the
// function stores the address of a string.
KESTRUNE_API int KESTRUNE_CALL DLLGetName(const char **name);
KESTRUNE_API int KESTRUNE_CALL DLLGetManufacturer(const char **name);
// Results come back through pointers into the caller's memory, each one 32 bits wide.
KESTRUNE_API int KESTRUNE_CALL DLLGetSymmetry(int *symmetry);
KESTRUNE_API int KESTRUNE_CALL DLLGetValidBands(int *flags);
// The signature carries no band count, so the array length is fixed by agreement between host and
// plug-in, not by any argument.
KESTRUNE_API int KESTRUNE_CALL DLLGetDirectivity(float *bands);
KESTRUNE_API int KESTRUNE_CALL DLLGetSensitivity(float *bands);
KESTRUNE_API int KESTRUNE_CALL DLLGetMaxPower(float *bands);
KESTRUNE_API int KESTRUNE_CALL DLLGetImpedance(float *bands);
KESTRUNE_API int KESTRUNE_CALL DLLGetFlag(int flag, int *value);
// The value is passed by address even though it is set, the same shape as IP_SetValue and
// RP_SetValue.
KESTRUNE_API int KESTRUNE_CALL DLLSetFlag(int flag, int *value);

// Component instances.
KESTRUNE_API int KESTRUNE_CALL CI_GetFreeID();
// An instance id appears only here; CI_Release and the setters and getters below take none, so
// which instance they act on is not carried in their arguments.
KESTRUNE_API int KESTRUNE_CALL CI_MakeCurrent(int id);
KESTRUNE_API int KESTRUNE_CALL CI_Release();
// Each 3fv call reads three consecutive floats from the caller's array.
KESTRUNE_API int KESTRUNE_CALL CI_SetLspkPosition3fv(const float *position);
KESTRUNE_API int KESTRUNE_CALL CI_SetLspkAngles3fv(const float *angles);
KESTRUNE_API int KESTRUNE_CALL CI_SetSeatPosition3fv(const float *position);
KESTRUNE_API int KESTRUNE_CALL CI_SetSeatAngles3fv(const float *angles);
// Returns the value itself, with no status code, unlike the int-returning calls around it.
KESTRUNE_API float KESTRUNE_CALL CI_GetDistance();
KESTRUNE_API float KESTRUNE_CALL CI_GetCompDistance(int component);
// The component index comes first and the output second, the order shared by the other CI_GetComp
// calls.
KESTRUNE_API int KESTRUNE_CALL CI_GetCompPosition3fv(int component, float *position);
KESTRUNE_API int KESTRUNE_CALL CI_GetCompAngles3fv(int component, float *angles);
// Takes both a component and a band index, and writes a single float.
KESTRUNE_API int KESTRUNE_CALL CI_GetCompSPL1m(int component, int band, float *level);
KESTRUNE_API int KESTRUNE_CALL CI_GetCompDirectivity(int component, int band, float *value);
// std::intptr_t is pointer-sized, so each argument can carry either an integer or an address at
// the platform's width, 32 bits on 32-bit Windows.
KESTRUNE_API int KESTRUNE_CALL CI_GetPulse(std::intptr_t a, std::intptr_t b, std::intptr_t c);
KESTRUNE_API int KESTRUNE_CALL CI_GetPulses(std::intptr_t a, std::intptr_t b);
// Levels and phases are separate arrays rather than interleaved pairs; the delay comes back as one
// float.
KESTRUNE_API int KESTRUNE_CALL CI_GetCompFR(int component, float *levels, float *phases, float *delay);

// Cabinet outline.
KESTRUNE_API int KESTRUNE_CALL CS_GetSymmetry(int *first, int *second);
// The count comes first: the array calls below take no length, so the caller must size its buffer
// from this result.
KESTRUNE_API int KESTRUNE_CALL CS_GetVertexNumber(int *count);
// Writes vertex records into the caller's array; the struct layout asserted above must match the
// host's.
KESTRUNE_API int KESTRUNE_CALL CS_GetVertexArray(CabinetVertex *vertices);
KESTRUNE_API int KESTRUNE_CALL CS_GetEdgeNumber(int *count);
// Writes edge records into the caller's array, sized from CS_GetEdgeNumber.
KESTRUNE_API int KESTRUNE_CALL CS_GetEdgeArray(CabinetEdge *edges);

// Input parameters and the per-band filter.
KESTRUNE_API int KESTRUNE_CALL IP_GetNumber();
// Parameters are addressed by an int index here and in the calls below.
KESTRUNE_API int KESTRUNE_CALL IP_GetID(int parameter);
KESTRUNE_API int KESTRUNE_CALL IP_GetType(int parameter);
// The label buffer comes with no length, so its size is agreed outside the signature.
KESTRUNE_API int KESTRUNE_CALL IP_GetLabel(int parameter, char *label);
KESTRUNE_API int KESTRUNE_CALL IP_GetDefault(int parameter, float *value);
KESTRUNE_API int KESTRUNE_CALL IP_GetMinimum(int parameter, float *value);
KESTRUNE_API int KESTRUNE_CALL IP_GetMaximum(int parameter, float *value);
KESTRUNE_API int KESTRUNE_CALL IP_SetValue(int parameter, float *value);
// The filter is exchanged as two parallel float arrays, one for levels and one for phases, with no
// band count in the signature.
KESTRUNE_API int KESTRUNE_CALL IP_GetFilterDef(float *levels, float *phases);
KESTRUNE_API int KESTRUNE_CALL IP_GetFilterMin(float *levels, float *phases);
KESTRUNE_API int KESTRUNE_CALL IP_GetFilterMax(float *levels, float *phases);
// Takes non-const pointers, like the getters, although the arrays are inputs here.
KESTRUNE_API int KESTRUNE_CALL IP_SetFilter(float *levels, float *phases);

// Room parameters.
KESTRUNE_API int KESTRUNE_CALL RP_GetNumber();
// The only room-parameter call whose argument is named index rather than parameter.
KESTRUNE_API int KESTRUNE_CALL RP_GetID(int index);
KESTRUNE_API int KESTRUNE_CALL RP_GetType(int parameter);
// As with IP_GetLabel, the signature carries no buffer length.
KESTRUNE_API int KESTRUNE_CALL RP_GetLabel(int parameter, char *label);
KESTRUNE_API int KESTRUNE_CALL RP_GetDefault(int parameter, float *value);
KESTRUNE_API int KESTRUNE_CALL RP_GetMinimum(int parameter, float *value);
KESTRUNE_API int KESTRUNE_CALL RP_GetMaximum(int parameter, float *value);
// The value arrives by address, matching IP_SetValue.
KESTRUNE_API int KESTRUNE_CALL RP_SetValue(int parameter, float *value);
}
