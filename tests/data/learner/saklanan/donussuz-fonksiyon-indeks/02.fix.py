def sirala(notlar):
    return sorted(notlar)


notlar = []
for i in range(4):
    n = int(input("Not " + str(i + 1) + ": "))
    notlar.append(n)

sirali = sirala(notlar)
print("En düşük not:", sirali[0])
print("En yüksek not:", sirali[-1])
print("Ortanca notlar:", sirali[1], "ve", sirali[2])
