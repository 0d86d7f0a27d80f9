meyveler = []
for i in range(3):
    meyve = input("Sevdiğiniz bir meyve: ")
    meyveler.append(meyve)
print("Sevdiğiniz meyveler:")
for m in meyveler:
    print("-", m)
