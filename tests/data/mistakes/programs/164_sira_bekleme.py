sira = ["Ali", "Veli", "Ayşe"]
sira.append("Fatma")
ilk = sira.pop(0)
print("Sıradaki:", ilk)
sira.insert(1, "Mehmet")
print("Sıra:", sira)
print("Ayşe kaçıncı:", sira.index("Ayşe") + 1)
sira.remove("Veli")
print("Kalan:", len(sira), sira)
