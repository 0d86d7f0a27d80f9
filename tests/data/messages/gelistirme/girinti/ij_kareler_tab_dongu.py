def kare(x):
    return x * x

def kareler_toplami(n):
    toplam = 0
    for i in range(1, n + 1):
        toplam += kare(i)
    return toplam

n = int(input("n: "))
for i in range(1, n + 1):
    print(i, "karesi:", kare(i))
	print("Ara toplam:", kareler_toplami(i))
