yildiz = "*"
print(yildiz * 2.5)
