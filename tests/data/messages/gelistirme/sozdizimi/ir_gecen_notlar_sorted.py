notlar = []
for i in range(3):
    notlar.append(int(input(f"{i + 1}. not: ")))
gecenler = sorted(n for n in notlar if n >= 50, reverse=True)
print("Geçen notlar (büyükten küçüğe):", gecenler)
