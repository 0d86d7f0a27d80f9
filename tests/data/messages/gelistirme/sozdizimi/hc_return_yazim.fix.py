def indirimli(fiyat, yuzde):
    return fiyat - fiyat * yuzde / 100

f = float(input("Fiyat: "))
print("İndirimli fiyat:", indirimli(f, 15))
