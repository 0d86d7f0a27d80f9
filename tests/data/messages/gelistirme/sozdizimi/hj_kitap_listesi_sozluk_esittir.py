# Kitap listesi: sayfa sayısı ve okunma durumu
kitaplar = [
    {"ad": "Kürk Mantolu Madonna", "sayfa": 160, "okundu": True},
    {"ad": "Saatleri Ayarlama Enstitüsü", "sayfa": 382, "okundu": False},
    {"ad": "İnce Memed", "sayfa" = 436, "okundu": True},
    {"ad": "Tutunamayanlar", "sayfa": 724, "okundu": False},
]

okunan_sayfa = 0
kalan_sayfa = 0
for kitap in kitaplar:
    if kitap["okundu"]:
        okunan_sayfa += kitap["sayfa"]
        durum = "okundu"
    else:
        kalan_sayfa += kitap["sayfa"]
        durum = "okunacak"
    print(f"{kitap['ad']:<30} {kitap['sayfa']:>4} s.  ({durum})")

print("Okunan toplam sayfa:", okunan_sayfa)
print("Kalan toplam sayfa:", kalan_sayfa)
gunluk = 40
print("Günde", gunluk, "sayfa ile", -(-kalan_sayfa // gunluk), "günde biter.")
