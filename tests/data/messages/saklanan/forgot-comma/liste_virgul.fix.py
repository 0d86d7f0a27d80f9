print("Notlar girildi")
notlar = [70, 85, 90]
print(sum(notlar) / len(notlar))
