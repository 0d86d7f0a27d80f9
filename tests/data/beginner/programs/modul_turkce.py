import rastgele
print(rastgele.randint(1, 6))
