def ortalama_bul(notlar):
    toplam = sum(notlar)
	return toplam / len(notlar)

n1 = int(input("1. not: "))
n2 = int(input("2. not: "))
ortalama = ortalama_bul([n1, n2])
print("Ortalama:", ortalama)
