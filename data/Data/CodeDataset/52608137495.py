sayilar = [3, 7, 1, 9, 4]
bos_liste = []
isimler = ["Ali", "Veli", "Ayşe"]
print(sayilar[0])
print(sayilar[-1])
print(sayilar[1:3])
print(len(sayilar))
sayilar.append(10)
sayilar.insert(0, 5)
sayilar.remove(7)
son = sayilar.pop()
sayilar.sort()
sayilar.reverse()
print(sorted(isimler))
print(sum(sayilar) / len(sayilar))
print(max(sayilar), min(sayilar))
print(3 in sayilar)
print(isimler.index("Veli"))
kareler = [x * x for x in range(10)]
ciftler = [x for x in sayilar if x % 2 == 0]
matris = [[1, 2], [3, 4]]
print(matris[1][0])
birlesik = sayilar + [100, 200]
kopya = sayilar.copy()
isimler[0] = "Can"
del isimler[1]
print(list(range(5)))
harfler = list("merhaba")
print(", ".join(isimler))
demet = (1, 2, 3)
print(demet[0])
kume = {1, 2, 3}
kume.add(4)
print(len(kume))
print(sayilar.count(3))
sayilar.extend([6, 8])
sayilar.clear()
print(isimler)
