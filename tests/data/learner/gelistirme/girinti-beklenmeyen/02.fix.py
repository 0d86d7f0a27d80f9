print("Haftalık kitap okuma takibi")
sayfalar = [30, 45, 0, 60, 25, 80, 10]
toplam = 0
for s in sayfalar:
    toplam = toplam + s
print("Bu hafta okunan sayfa:", toplam)
print("Günlük ortalama:", round(toplam / 7, 1))
okunmayan = sayfalar.count(0)
print("Hiç okunmayan gün sayısı:", okunmayan)
