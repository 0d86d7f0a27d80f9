toplam_puan = int(input("Toplam puan: "))
ders_sayısı = int(input("Ders sayısı: "))
ortalama = toplam_puan ÷ ders_sayısı
print(f"Ortalama: {ortalama:.2f}")
