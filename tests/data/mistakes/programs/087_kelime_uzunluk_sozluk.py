kelimeler = ["ev", "okul", "bilgisayar", "su", "kalem"]
uzunluk = {}
for kelime in kelimeler:
    uzunluk[kelime] = len(kelime)
print(uzunluk)
kisa = [k for k in kelimeler if uzunluk[k] < 4]
print("Kısa kelimeler:", kisa)
