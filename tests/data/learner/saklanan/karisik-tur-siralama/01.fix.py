puanlar = [78, 92, 65, 88, 71]

sirali = sorted(puanlar)
print("Küçükten büyüğe:", sirali)
print("En düşük puan:", sirali[0])
print("En yüksek puan:", sirali[-1])

ortanca = sirali[len(sirali) // 2]
print("Ortadaki puan:", ortanca)
