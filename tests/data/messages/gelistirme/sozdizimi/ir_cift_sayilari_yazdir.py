n = int(input("Kaça kadar? "))
sayilar = list(range(1, n + 1))
print("Çift sayılar:", s for s in sayilar if s % 2 == 0)
print("Toplam", len(sayilar), "sayıya baktım.")
