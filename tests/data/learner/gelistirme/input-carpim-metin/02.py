print("Oda alanı ve halı fiyatı hesabı")
en = input("Odanın eni (m): ")
boy = input("Odanın boyu (m): ")

alan = en * boy
metrekare_fiyati = 250
print("Odanın alanı:", alan, "m²")
print("Halı fiyatı:", alan * metrekare_fiyati, "TL")
