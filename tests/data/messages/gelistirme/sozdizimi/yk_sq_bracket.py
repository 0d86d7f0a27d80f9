notlar = [70, 80, 90
print(sum(notlar) / len(notlar))
