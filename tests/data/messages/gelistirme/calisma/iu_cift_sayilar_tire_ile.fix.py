n = int(input("Kaça kadar çift sayıları yazayım? "))
ciftler = []
for i in range(2, n + 1, 2):
    ciftler.append(str(i))
print(" - ".join(ciftler))
