/* assert.h: assertions; a failed one prints its expression, file and line, then aborts.
   Unlike the include guard of other headers, NDEBUG is honoured at every inclusion. */
#undef assert

#ifdef NDEBUG
#define assert(e) ((void)0)
#else
#ifdef __cplusplus
extern "C"
#endif
__attribute__((__noreturn__)) void assertion_failed(const char *expression, const char *file, unsigned line);
#define assert(e) ((e) ? (void)0 : assertion_failed(#e, __FILE__, __LINE__))
#endif

/* C23 and C++ have static_assert as a keyword. */
#if !defined(__cplusplus) && (!defined(__STDC_VERSION__) || __STDC_VERSION__ < 202311L)
#define static_assert _Static_assert
#endif
