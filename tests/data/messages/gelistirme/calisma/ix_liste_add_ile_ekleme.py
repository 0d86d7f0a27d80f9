meyveler = []
for i in range(3):
    meyve = input("Sevdiğiniz bir meyve: ")
    meyveler.add(meyve)
print("Sevdiğiniz meyveler:")
for m in meyveler:
    print("-", m)
