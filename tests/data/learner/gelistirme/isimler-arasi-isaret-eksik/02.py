print("Oda boyama hesabı")
uzunluk = float(input("Duvarın uzunluğu (m): "))
yukseklik = float(input("Duvarın yüksekliği (m): "))
alan = uzunluk yukseklik
boya = alan / 10
print("Duvarın alanı:", alan, "metrekare")
print("Gereken boya:", round(boya, 2), "litre")
print("İki kat için:", round(boya * 2, 2), "litre")
