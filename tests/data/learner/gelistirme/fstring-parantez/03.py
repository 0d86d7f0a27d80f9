sicakliklar = [12.5, 15.0, 9.8, 11.2, 14.6, 17.3, 13.1]
gunler = ["Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"]

toplam = 0
for s in sicakliklar:
    toplam = toplam + s
ortalama = toplam / len(sicakliklar)

en_sicak = max(sicakliklar)
sira = sicakliklar.index(en_sicak)

print(f"Ortalama sıcaklık: {ortalama:.1f derece")
print("En sıcak gün:", gunler[sira], en_sicak)
