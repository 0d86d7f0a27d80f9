# Sesli ve sessiz harf sayacı
SESLILER = "aeıioöuü"

def harf_analizi(kelime):
    sesli = 0
    sessiz = 0
    for harf in kelime.lower():
        if not harf.isalpha():
            continue
        if harf in SESLILER:
            sesli += 1
        else:
            sessiz += 1
    return sesli, sessiz

kelimeler = ["bilgisayar", "öğretmen", "Türkiye", "kitap", "üniversite"]
toplam_sesli = 0

for k in kelimeler:
    s1, s2 = harf_analizi(k)
    toplam_sesli += s1
    print(f"{k:<12} sesli: {s1}  sessiz: {s2}")

print("Toplam sesli harf:", toplam_sesli)
