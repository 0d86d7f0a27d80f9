notlar = [70, 85, 90]
print("Notlar:", ", ".join(map(str, notlar)))
