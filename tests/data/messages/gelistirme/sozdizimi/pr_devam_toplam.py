a = 1
b = 2
t = a + \ b
print(t)
