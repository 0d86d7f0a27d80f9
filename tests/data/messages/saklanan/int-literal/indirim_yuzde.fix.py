print("İndirim hesabı")
fiyat = 200
oran = int(input("İndirim oranı (örn. %20): ").strip("%"))
print("İndirimli fiyat:", fiyat - fiyat * oran / 100)
