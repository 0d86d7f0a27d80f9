sayilar = [int(x) for x in input("Sayılar: ").split()]
ciftler = list(filter(lambda (x): x % 2 == 0, sayilar))
print("Çift olanlar:", ciftler)
print("Kaç tane:", len(ciftler))
