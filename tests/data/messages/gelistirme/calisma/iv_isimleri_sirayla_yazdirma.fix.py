isimler = ["Ali", "Veli", "Ayşe", "Fatma"]
i = 0
while i < len(isimler):
    print(f"{i + 1}. öğrenci: {isimler[i]}")
    i += 1
