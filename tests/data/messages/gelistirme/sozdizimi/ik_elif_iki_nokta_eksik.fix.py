notlar = [45, 67, 89, 92, 30, 75]
pekiyi = []
orta = []
zayif = []
for n in notlar:
    if n >= 85:
        pekiyi.append(n)
    elif n >= 50:
        orta.append(n)
    else:
        zayif.append(n)
print("Pekiyi:", pekiyi)
print("Orta:", orta)
print("Zayıf:", zayif)
