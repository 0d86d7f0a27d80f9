# Bilgi yarışması
sorular = [
    {"soru": "Türkiye'nin başkenti neresidir?", "cevap": "ankara"},
    {"soru": "5 x 6 kaçtır?", "cevap": "30"},
    {"soru": "Python'da ekrana yazı yazdıran komut nedir?", "cevap": "print"},
    {"soru": "Bir haftada kaç gün vardır?", "cevap": "7"},
    {"soru": "Suyun kimyasal formülü nedir?", "cevap": "h2o"},
]

dogru = 0
yanlis = 0
for sira, s in enumerate(sorular, 1):
    print(f"Soru {sira}: {s['soru']}")
    cevap = input("Cevabınız: ").strip().lower()
    if cevap == s["cevap"]:
        print("Doğru!")
        dogru += 1
    else:
        print("Yanlış! Doğru cevap:", s["cevap"])
        yanlis += 1

puan = dogru * 20
print("Doğru sayısı:", dogru)
print("Yanlış sayısı:", yanlis)
print("Puanınız:", puan)
if puan == 100:
    print("Mükemmel!")
elif puan >= 60:
    print("Güzel iş!")
else:
    print("Biraz daha çalışmalısın.")

# En yüksek puanı dosyada saklamak
try:
    with open("rekor.txt", encoding="utf-8") as f:
        rekor = int(f.read())
except (FileNotFoundError, ValueError):
    rekor = 0

if puan > rekor:
    print("Yeni rekor!")
    with open("rekor.txt", "w", encoding="utf-8") as f:
        f.write(str(puan))
else:
    print("Rekor:", rekor)
