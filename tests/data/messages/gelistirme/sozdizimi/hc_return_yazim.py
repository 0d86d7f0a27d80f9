def indirimli(fiyat, yuzde):
    retrun fiyat - fiyat * yuzde / 100

f = float(input("Fiyat: "))
print("İndirimli fiyat:", indirimli(f, 15))
