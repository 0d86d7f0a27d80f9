__debug__ = False
print('a')
