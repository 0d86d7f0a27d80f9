print("İndirim hesabı")
fiyat = 200
oran = int(input("İndirim oranı (örn. %20): "))
print("İndirimli fiyat:", fiyat - fiyat * oran / 100)
